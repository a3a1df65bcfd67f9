#pragma once

// What the player-state layer hands the app at start-up: the bodies of the host's score and
// cloud-save entry points and the title scene the logo splash hands over to. The app start-up
// calls it once, before the first scene runs.
void installStateHooks();
