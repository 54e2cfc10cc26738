#pragma once
// The scenes of the start-up: the splash (build index 0), the pre-load scene (1) and "LoadScene";
// scenes/GameSetup.cpp registers them in that order.
void BuildSplashScene();
void BuildPreLoadScene();
void BuildLoadingScene();

// The scene names of the start-up.
inline constexpr const char* SPLASH_SCENE = "Splash";
inline constexpr const char* PRELOAD_SCENE = "PreLoad";
inline constexpr const char* LOAD_SCENE = "LoadScene";

// A world camera and the menu's background picture, fitted to any screen shape.
void BuildMenuBackdrop();
