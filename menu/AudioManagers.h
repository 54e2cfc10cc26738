#pragma once
// Creates the long-lived sound and music managers when the run has none yet.
void EnsureAudioManagers();
