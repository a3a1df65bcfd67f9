#pragma once

// The state layer's slots of the scene registry: the title and the main menu.
void registerStateScenes();
// The host's entry points that the state layer answers: the player's score and the cloud save.
void installStateEntryPoints();
