#pragma once
// Everything the game registers with the engine at start-up: sorting layers, templates, scenes and
// the named values the test harness can read. One place, called once by the program and by tests.
#include <string>

void RegisterGame();

// Registers every scene at its build index (the table in GameSetup.cpp; 0 is the splash, 1 the
// pre-load scene).
void RegisterScenes();

// Creates the sound and music managers, which live for the whole run, when none exist yet.
void EnsureLongLivedManagers();

// The scene that plays `level` directly (the command line's --level); it marks the level as picked.
std::string StartSceneForLevel(int level);
