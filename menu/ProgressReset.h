#pragma once
// "Reset progress": the save file is moved aside (never deleted), an empty one takes its place and the
// in-memory state is read again from it, so the player starts as on a new installation (the advert
// consent is asked again).
#include <string>

// Returns where the old save went ("" when it was not on disk).
std::string ResetProgress();
