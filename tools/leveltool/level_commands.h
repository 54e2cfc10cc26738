#pragma once
// The bot-driven commands of tiletrio-levels: rate, tune and hardness.
#include <string>
#include <vector>

// tiletrio-levels rate ...: plays every level of a range with the bot and reports the difficulty curve.
int RunRate(const std::vector<std::string>& args);
// tiletrio-levels tune ...: regenerates levels until the bot's win rate follows a smooth curve.
int RunTune(const std::vector<std::string>& args);
// tiletrio-levels hardness ...: the bot's win rate on deals built winnable beside drawn deals proved
// winnable, on the same levels and seeds.
int RunHardness(const std::vector<std::string>& args);
