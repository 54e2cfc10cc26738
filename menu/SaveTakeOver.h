#pragma once
// Another copy of the game (a second browser tab) held the save and has let go: this copy opens the save
// for writing and reads the progress kept there. Its own changes meanwhile were never saved (its strip
// said so), so the saved progress wins. The player is told with a toast.
void TakeOverSave();
