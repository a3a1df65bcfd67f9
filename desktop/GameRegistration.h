#pragma once

// Every layer's registration: the scene registry's slots and the host entry points the game
// answers. The executable and the tests that run the whole game call it before the first scene.
void registerGame();
