// tiletrio-levels: writes and checks the game's level files. Run without arguments for the commands.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/log.h"
#include "level_checker.h"
#include "level_commands.h"
#include "level_generator.h"
#include "level_players.h"
#include "level_plot.h"
#include "level_set.h"

namespace {

using Args = std::vector<std::string>;

const std::string kDefaultDir = std::string(TT_ASSET_DIR) + "/NewLevel";

// Reads the value after an option; false (with a message) when it is missing or not a whole number.
bool NumberAfter(const Args& args, std::size_t& i, long& out) {
    if (i + 1 >= args.size()) {
        std::fprintf(stderr, "%s needs a value\n", args[i].c_str());
        return false;
    }
    char* end = nullptr;
    out = std::strtol(args[++i].c_str(), &end, 10);
    if (*end != '\0') {
        std::fprintf(stderr, "%s: not a whole number: %s\n", args[i - 1].c_str(), args[i].c_str());
        return false;
    }
    return true;
}

int RunGenerate(const Args& args) {
    GenerateOptions options;
    options.seed = LEVEL_DEFAULT_SEED;
    options.outDir = kDefaultDir;
    options.from = 1;
    options.to = LEVEL_COUNT;
    for (std::size_t i = 0; i < args.size(); ++i) {
        long value = 0;
        if (args[i] == "--out" && i + 1 < args.size()) {
            options.outDir = args[++i];
        } else if (args[i] == "--seed" && NumberAfter(args, i, value)) {
            options.seed = static_cast<std::uint32_t>(value);
        } else if (args[i] == "--from" && NumberAfter(args, i, value)) {
            options.from = static_cast<int>(value);
        } else if (args[i] == "--to" && NumberAfter(args, i, value)) {
            options.to = static_cast<int>(value);
        } else {
            std::fprintf(stderr, "generate: unexpected argument %s\n", args[i].c_str());
            return 2;
        }
    }
    if (options.from < 1 || options.to < options.from) {
        std::fprintf(stderr, "generate: the range must satisfy 1 <= from <= to\n");
        return 2;
    }
    const GenerateSummary summary = GenerateLevelSet(options);
    for (const std::string& e : summary.errors)
        std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("generate: wrote %d levels (%d to %d, seed %u) into %s; kept %zu hand-edited\n",
                summary.written, options.from, options.to, options.seed, options.outDir.c_str(),
                summary.kept.size());
    return summary.errors.empty() ? 0 : 1;
}

int RunCheck(const Args& args) {
    if (args.size() > 1) {
        std::fprintf(stderr, "check: at most one folder\n");
        return 2;
    }
    const std::string dir = args.empty() ? kDefaultDir : args[0];
    const LevelCheckReport report = CheckLevelDir(dir);
    for (const LevelProblem& p : report.problems)
        std::printf("%s: %s\n", p.file.c_str(), p.reason.c_str());
    std::printf("check: %d level files, %d without problems, %zu problems\n", report.files, report.goodFiles,
                report.problems.size());
    return report.problems.empty() ? 0 : 1;
}

int RunReport(const Args& args) {
    std::string botCsv = std::string(TT_SOURCE_DIR) + "/docs/level-curve.csv", plot;
    std::vector<std::string> stores;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--bot" || a == "--plot") && i + 1 < args.size()) {
            (a == "--bot" ? botCsv : plot) = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "report: unknown option %s\n", a.c_str());
            return 2;
        } else {
            stores.push_back(a);
        }
    }
    if (stores.empty()) {
        std::fprintf(stderr, "report: name at least one save file\n");
        return 2;
    }
    const PlayerReport report = CollectPlayerReport(stores);
    for (const std::string& e : report.errors)
        std::fprintf(stderr, "%s\n", e.c_str());
    std::string error;
    const std::vector<LevelRating> bot = ReadRatingCsv(botCsv, &error);
    if (bot.empty()) std::fprintf(stderr, "report: no bot curve (%s)\n", error.c_str());
    PrintPlayerReport(stdout, report, bot);
    if (!plot.empty()) {
        std::vector<PlayerPoint> points;
        for (const auto& [level, s] : report.levels)
            if (s.WinRate() >= 0) points.push_back({level, s.WinRate()});
        if (bot.empty() || !WriteRatingPlot(plot, bot, &error, &points)) {
            std::fprintf(stderr, "report: no plot: %s\n", error.c_str());
            return 1;
        }
        std::printf("report: plot written to %s\n", plot.c_str());
    }
    return report.errors.empty() && report.stores > 0 ? 0 : 1;
}

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Args& args);
};

// One entry per sub-command.
const Command kCommands[] = {
    {"generate", "generate [--seed S] [--out DIR] [--from A --to B]   write levels, keeping hand-edited ones",
     RunGenerate},
    {"check", "check [DIR]                                           validate every level file", RunCheck},
    {"rate",
     "rate [--deals N] [--seed S] [--from A --to B] [--jobs J] [--csv FILE] [--plot FILE.png] [DIR]\n"
     "                                                          play each level N times with the bot",
     RunRate},
    {"tune",
     "tune [--deals N] [--seed S] [--from A --to B] [--jobs J] [--attempts K] [--csv FILE] [--plot "
     "FILE.png]\n"
     "     [--out DIR]                                          redraw levels off the bot's win-rate curve",
     RunTune},
    {"report",
     "report [--bot FILE.csv] [--plot FILE.png] STORE...         players' analytics per level beside the "
     "bot's\n"
     "                                                          win rate (save files of runs with "
     "--analytics)",
     RunReport},
};

int Usage() {
    std::fprintf(stderr, "usage: tiletrio-levels <command> ...\n");
    for (const Command& c : kCommands)
        std::fprintf(stderr, "  %s\n", c.usage);
    std::fprintf(stderr, "DIR defaults to %s\n", kDefaultDir.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    // The loader logs each bad file; the commands report them in their own words.
    eng::Log::SetEnabled(false);
    const std::string name = argv[1];
    const Args args(argv + 2, argv + argc);
    for (const Command& c : kCommands)
        if (name == c.name) return c.run(args);
    return Usage();
}
