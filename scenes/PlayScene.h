#pragma once
// The scene "Play": camera, background, the play controller and its heads-up display.

// Builds "Play" (registered in scenes/GameSetup.cpp's build order).
void BuildPlayScene();
// The play scene's named values for the dump.
void RegisterPlayValues();
