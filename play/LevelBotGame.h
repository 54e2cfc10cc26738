#pragma once
// One headless game of a level played by the bot: a fresh engine, the board built from the level data,
// a seeded deal, fixed steps and no waiting.
#include <cstdint>

#include "board/LevelBot.h"
#include "board/LevelFile.h"

// Plays `def` as level `level` with the deal drawn from `dealSeed`. Uses the process's one engine slot,
// the in-memory store and Config's static state, so it must not run while another engine lives.
LevelBotResult PlayLevelBotGame(const LevelDefinition& def, int level, std::uint32_t dealSeed,
                                const LevelBotOptions& options = {});
