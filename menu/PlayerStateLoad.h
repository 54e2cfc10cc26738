#pragma once
// Fills Config's in-memory player state from the store, in the order the scene controllers use:
// sound, music, coins (into currCoin), current level, level stars, the picture set, then the language.
// Every way into the game runs it once before the first scene reads the state.
void LoadSavedPlayerState();
