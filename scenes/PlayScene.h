#pragma once
// The scene "Play": camera, background, the play controller and its heads-up display.

// Registers the scene "Play" with the scene manager.
void RegisterPlayScene();
