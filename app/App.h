#pragma once
// The program: opens the window or the headless surface, registers the game, runs the frame loop.
#include "app/Options.h"

// Returns the process exit code: 0, 1 on a failed script or start-up, 2 on a bad command line.
int RunApp(const Options& options);
