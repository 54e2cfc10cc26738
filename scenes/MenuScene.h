#pragma once
// Registers "Menu": the hub between levels.
void RegisterMenuScene();
