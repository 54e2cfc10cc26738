#pragma once
// The bot-driven commands of tiletrio-levels: rate and tune.
#include <string>
#include <vector>

// tiletrio-levels rate ...: plays every level of a range with the bot and reports the difficulty curve.
int RunRate(const std::vector<std::string>& args);
// tiletrio-levels tune ...: regenerates levels until the bot's win rate follows a smooth curve.
int RunTune(const std::vector<std::string>& args);
