#pragma once
// "Menu": the hub between levels. Registered in scenes/GameSetup.cpp's build order.
void BuildMenuScene();
// The menu's named values for the dump.
void RegisterMenuValues();
