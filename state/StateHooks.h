#pragma once

namespace eng {
class Scene;
}

// What the player-state layer hands the app at start-up: the bodies of the host's score and
// cloud-save entry points and the title scene the logo splash hands over to. The app start-up
// calls it once, before the first scene runs.
void installStateHooks();

// The title scene (the title screen in a new scene); TitleScene.cpp defines it.
eng::Scene* makeTitleScene();
