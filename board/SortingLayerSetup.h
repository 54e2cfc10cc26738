#pragma once
// The project's sorting layers, bottom first; the app calls this once at start-up.
void SetupSortingLayers();
