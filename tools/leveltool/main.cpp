// tiletrio-levels: writes and checks the game's level files. Run without arguments for the commands.
#include <chrono>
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
#include "level_solve.h"
#include "level_sweep.h"

namespace {

using Args = std::vector<std::string>;

// TT_ASSET_DIR has to be a string literal supplied by the build.
const std::string kDefaultDir = std::string(TT_ASSET_DIR) + "/NewLevel";
// Solver budget per deal offline (check --solve, sweep, solve): enough to decide every deal of the
// shipped levels.
constexpr std::int64_t kSweepNodes = 100000000;

// Reads the value after an option; false (with a message) when it is missing or not a whole number.
bool NumberAfter(const Args& args, std::size_t& i, long& out) {
    // On success i stands on the value, so the caller's loop moves on to the next option. With no
    // value left, i does not move.
    if (i + 1 >= args.size()) {
        std::fprintf(stderr, "%s needs a value\n", args[i].c_str());
        return false;
    }
    char* end = nullptr;
    out = std::strtol(args[++i].c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused. By now i is on the value, which is why the option's name is at i - 1.
    if (*end != '\0') {
        std::fprintf(stderr, "%s: not a whole number: %s\n", args[i - 1].c_str(), args[i].c_str());
        return false;
    }
    return true;
}

// Exit codes follow one pattern across the commands here: 2 for a bad command line, 1 for a failed
// run, 0 for success.
int RunGenerate(const Args& args) {
    GenerateOptions options;
    options.seed = LEVEL_DEFAULT_SEED;
    options.outDir = kDefaultDir;
    options.from = 1;
    options.to = LEVEL_COUNT;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // When NumberAfter refuses a value its condition is false, the chain falls through to the
        // last branch, and the command ends with 2. An --out with nothing after it ends there as
        // well.
        long value = 0;
        if (args[i] == "--out" && i + 1 < args.size()) {
            options.outDir = args[++i];
        } else if (args[i] == "--seed" && NumberAfter(args, i, value)) {
            // The conversion wraps, so a seed of -1 becomes 4294967295.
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
    // The defaults take part in this test: --from above LEVEL_COUNT needs a matching --to, or the
    // range is empty and refused.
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
    // Hand-edited levels that were kept are not errors and leave the exit code at 0.
    return summary.errors.empty() ? 0 : 1;
}

// Level number from a name "Level<N>.tmj" (0 when it has none: level 1's guided cells are not checked).
int LevelNumberOf(const std::string& path) {
    // For "dir/Level12.tmj" the name is "Level12.tmj"; atoi starts after the five letters of
    // "Level" and stops at the dot, giving 12. A name like "LevelX.tmj" also gives 0.
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.rfind("Level", 0) != 0) return 0;
    return std::atoi(name.c_str() + 5);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length test has to come first, or the subtraction would wrap around for a string shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Validates the files first and then, with --solve, counts winnable deals on the levels that
// loaded. --from and --to narrow only the solving; every file of the target is still validated.
int RunCheck(const Args& args) {
    std::string target;
    bool solve = false;
    int deals = 20;
    double minWinnable = 0.5;
    long from = 1, to = LEVEL_COUNT;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--solve") {
            solve = true;
        } else if (a == "--from" || a == "--to") {
            if (!NumberAfter(args, i, a == "--from" ? from : to)) return 2;
        } else if ((a == "--deals" || a == "--min-winnable") && i + 1 < args.size()) {
            char* end = nullptr;
            const double v = std::strtod(args[++i].c_str(), &end);
            // Writing the test as !(v >= 0) also refuses NaN, which compares false with
            // everything. --deals shares this parser, so a fraction is cut off: 2.9 means 2 deals.
            if (*end != '\0' || !(v >= 0) || (a == "--deals" && (v < 1 || v > 10000)) ||
                (a == "--min-winnable" && v > 1)) {
                std::fprintf(stderr, "check: bad value for %s: %s\n", a.c_str(), args[i].c_str());
                return 2;
            }
            if (a == "--deals")
                deals = static_cast<int>(v);
            else
                minWinnable = v;
        } else if (!a.empty() && a[0] != '-' && target.empty()) {
            // Only one target is taken; a second plain argument ends up in the error branch.
            target = a;
        } else {
            std::fprintf(stderr, "check: unexpected argument %s\n", a.c_str());
            return 2;
        }
    }
    if (target.empty()) target = kDefaultDir;
    LevelCheckReport report;
    // The ending alone decides: a .tmj path is checked as one file, anything else as a directory.
    if (EndsWith(target, ".tmj")) {
        report = CheckLevelFile(target, LevelNumberOf(target));
    } else {
        report = CheckLevelDir(target);
    }
    for (const LevelProblem& p : report.problems)
        std::printf("%s: %s\n", p.file.c_str(), p.reason.c_str());
    int unfair = 0, solved = 0, gaveUp = 0;
    if (solve)
        for (const LevelCheckReport::Loaded& l : report.loaded) {
            const int number = LevelNumberOf(l.path);
            // Number 0 means the file name carries no level number. Such a file cannot be placed
            // in the range, so it is solved whatever the range is.
            if (number != 0 && (number < from || number > to)) continue;
            const LevelSolveCount c = SolveLevelDeals(l.level, deals, LEVEL_DEFAULT_SEED, kSweepNodes);
            // The comparison is strict, so a share exactly at the minimum passes.
            const bool low = c.WinnableShare() < minWinnable;
            if (low) ++unfair;
            solved += c.deals;
            gaveUp += c.gaveUp;
            // Levels in good order stay silent in a long run; a single loaded level gets its line
            // in any case.
            if (low || c.gaveUp > 0 || report.loaded.size() == 1)
                std::printf(
                    "%s: winnable in %d of %d deals (%.0f%%; %d proved unwinnable, solver gave up on %d)%s\n",
                    l.path.c_str(), c.winnable, c.deals, 100 * c.WinnableShare(), c.unwinnable, c.gaveUp,
                    c.gaveUp > 0 ? "; undecided deals"
                    : low        ? "; below the threshold"
                                 : "");
        }
    std::printf("check: %d level files, %d without problems, %zu problems", report.files, report.goodFiles,
                report.problems.size());
    // The total of solved deals is zero when no level loaded or none was in range, so the
    // percentage guards its division. Two undecided deals out of 400 print as 0.5%.
    if (solve)
        std::printf(", %d below %.0f%% winnable deals; the solver gave up on %d of %d deals (%.1f%%)", unfair,
                    100 * minWinnable, gaveUp, solved, solved ? 100.0 * gaveUp / solved : 0.0);
    std::printf("\n");
    // An undecided deal fails the check even when its level reaches the minimum share.
    return report.problems.empty() && unfair == 0 && gaveUp == 0 ? 0 : 1;
}

// Rebuilds the deal for one level and seed, runs the solver on it and prints the outcome.
int RunSolve(const Args& args) {
    std::string dir = kDefaultDir;
    long level = 0, seed = 1, nodes = kSweepNodes;
    bool fair = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--seed" || a == "--nodes") {
            // A conditional picks which variable NumberAfter fills, so both options share one
            // branch.
            if (!NumberAfter(args, i, a == "--seed" ? seed : nodes)) return 2;
        } else if (a == "--fair-deals" && i + 1 < args.size() &&
                   (args[i + 1] == "on" || args[i + 1] == "off")) {
            fair = args[++i] == "on";
        } else if (a == "--dir" && i + 1 < args.size()) {
            dir = args[++i];
        } else if (level == 0 && !a.empty() && a[0] != '-') {
            char* end = nullptr;
            level = std::strtol(a.c_str(), &end, 10);
            // Zero means no level named yet. A bad one becomes -1, so it is not mistaken for a
            // missing one and a later argument cannot replace it; the range test after the loop
            // then refuses it.
            if (*end != '\0' || level < 1) level = -1;
        } else {
            std::fprintf(stderr, "solve: unexpected argument %s\n", a.c_str());
            return 2;
        }
    }
    // Also catches a command line without any level, where level is still 0.
    if (level < 1 || seed < 0 || nodes < 1) {
        std::fprintf(stderr,
                     "solve: name a level number (1 or more); --seed and --nodes take whole numbers\n");
        return 2;
    }
    const std::string path = dir + "/Level" + std::to_string(level) + ".tmj";
    const LevelFileResult file = LoadLevelFile(path);
    if (!file.ok()) {
        std::fprintf(stderr, "solve: %s\n", file.error.c_str());
        return 1;
    }
    const LevelDeal deal =
        DealLevel(file.level, static_cast<int>(level), static_cast<std::uint32_t>(seed), fair);
    // With no tiles on the board there is nothing to solve, so this ends as a failure before the
    // solver runs.
    if (deal.board.TileCount() == 0) {
        std::fprintf(stderr, "solve: level %ld does not start, so it has no deal\n", level);
        return 1;
    }
    DealSolverOptions options;
    options.maxNodes = nodes;
    options.search = DealSearch::TapsThenTriples; // an offline budget
    const DealSolution solution = SolveDeal(deal.board, options);
    std::printf("level %ld, seed %ld, fair deals %s, %d tiles: ", level, seed, fair ? "on" : "off",
                deal.board.TileCount());
    PrintLevelSolution(stdout, deal, solution);
    // A proof that the deal cannot be won is an answer too and returns 0; only giving up counts as
    // failure.
    return solution.verdict == DealVerdict::GaveUp ? 1 : 0;
}

// Runs the solver over a range of levels and seeds, prints the table, optionally saves it as CSV,
// and turns the verdicts into an exit code.
int RunSweepCommand(const Args& args) {
    SweepOptions o;
    o.dir = kDefaultDir;
    o.to = LEVEL_COUNT;
    o.nodes = kSweepNodes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        long v = 0;
        if (a == "--seeds" || a == "--jobs" || a == "--from" || a == "--to" || a == "--nodes") {
            if (!NumberAfter(args, i, v)) return 2;
            // One lower limit serves all five number options, since none of them makes sense at
            // zero or below.
            if (v < 1) {
                std::fprintf(stderr, "sweep: %s must be 1 or more\n", a.c_str());
                return 2;
            }
            if (a == "--seeds") o.seeds = static_cast<int>(v);
            if (a == "--jobs") o.jobs = static_cast<int>(v);
            if (a == "--from") o.from = static_cast<int>(v);
            if (a == "--to") o.to = static_cast<int>(v);
            if (a == "--nodes") o.nodes = v;
        } else if (a == "--fair" && i + 1 < args.size() && (args[i + 1] == "on" || args[i + 1] == "off")) {
            o.fairDeals = args[++i] == "on";
        } else if ((a == "--dir" || a == "--csv") && i + 1 < args.size()) {
            (a == "--dir" ? o.dir : o.csv) = args[++i];
        } else {
            std::fprintf(stderr, "sweep: unexpected argument %s\n", a.c_str());
            return 2;
        }
    }
    // Checked after the loop because --from and --to may come in either order, and either may be
    // left at its default.
    if (o.to < o.from) {
        std::fprintf(stderr, "sweep: the range must satisfy from <= to\n");
        return 2;
    }
    // A steady clock keeps the measured time right if the system time is changed during a long
    // sweep. Saving the CSV comes later and is not counted.
    const auto start = std::chrono::steady_clock::now();
    const SweepResult r = RunSweep(o);
    PrintSweep(stdout, o, r, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    bool ok = r.errors.empty();
    // A CSV that cannot be written fails the command, but only after the table has been printed.
    if (!o.csv.empty() && !WriteSweepCsv(o.csv, r)) {
        std::fprintf(stderr, "sweep: cannot write %s\n", o.csv.c_str());
        ok = false;
    }
    // With fair deals on, any verdict but Winnable fails the sweep. With them off, a deal proved
    // unwinnable is an accepted result and only an undecided one fails it.
    for (const SweepDeal& d : r.deals)
        if (d.verdict == DealVerdict::GaveUp || (o.fairDeals && d.verdict != DealVerdict::Winnable))
            ok = false;
    return ok ? 0 : 1;
}

// Sets the players' results from the save files beside the bot's curve. Problems with single
// stores are printed and the report goes on with what was collected.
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
    // The bot curve has a default path, but the stores have none and must be named.
    if (stores.empty()) {
        std::fprintf(stderr, "report: name at least one save file\n");
        return 2;
    }
    const PlayerReport report = CollectPlayerReport(stores);
    for (const std::string& e : report.errors)
        std::fprintf(stderr, "%s\n", e.c_str());
    std::string error;
    // The table is printed even without a bot curve; only the plot cannot do without it.
    const std::vector<LevelRating> bot = ReadRatingCsv(botCsv, &error);
    if (bot.empty()) std::fprintf(stderr, "report: no bot curve (%s)\n", error.c_str());
    PrintPlayerReport(stdout, report, bot);
    if (!plot.empty()) {
        std::vector<PlayerPoint> points;
        // A negative win rate marks a level with no rate to draw, so it gets no point in the plot.
        for (const auto& [level, s] : report.levels)
            if (s.WinRate() >= 0) points.push_back({level, s.WinRate()});
        // The test for an empty curve comes first, so the plot writer is not called then and error
        // still holds the message from reading the CSV.
        if (bot.empty() || !WriteRatingPlot(plot, bot, &error, &points)) {
            std::fprintf(stderr, "report: no plot: %s\n", error.c_str());
            return 1;
        }
        std::printf("report: plot written to %s\n", plot.c_str());
    }
    // Succeeds only if no store gave an error and at least one was counted. A missing bot curve
    // alone does not change the exit code.
    return report.errors.empty() && report.stores > 0 ? 0 : 1;
}

// Ties a command's name to its help text and its function. Both the dispatch in main and the usage
// text walk the table, so a new command needs only one entry; its function must take Args and
// return the process exit code.
struct Command {
    const char* name;
    // Printed after two spaces, so continuation lines carry their own indentation to line up.
    const char* usage;
    int (*run)(const Args& args);
};

// One entry per sub-command.
const Command kCommands[] = {
    {"generate", "generate [--seed S] [--out DIR] [--from A --to B]   write levels, keeping hand-edited ones",
     RunGenerate},
    {"check",
     "check [DIR | FILE.tmj] [--solve [--deals N] [--min-winnable F] [--from A --to B]]\n"
     "                                                          validate level files; --solve fails a level\n"
     "                                                          whose share of winnable deals is below F "
     "(0.5)\n"
     "                                                          or with a deal the solver left undecided",
     RunCheck},
    {"solve",
     "solve LEVEL [--seed S] [--fair-deals on|off] [--nodes N] [--dir DIR]\n"
     "                                                          the winning line of the deal a level start\n"
     "                                                          gets for seed S (1), or the proof of none",
     RunSolve},
    {"sweep",
     "sweep [--seeds N] [--fair on|off] [--jobs J] [--from A --to B] [--nodes N] [--csv FILE] [--dir DIR]\n"
     "                                                          decide every level's deals for seeds 1..N "
     "(100)\n"
     "                                                          as a level start deals them; fails on an "
     "undecided\n"
     "                                                          deal, or with fair deals on an unwinnable "
     "one",
     RunSweepCommand},
    {"rate",
     "rate [--deals N] [--seed S] [--from A --to B] [--jobs J] [--fair-deals on|off|both] [--csv FILE]\n"
     "     [--plot FILE.png] [DIR]                              play each level N times with the bot: on "
     "the\n"
     "                                                          deals players get and (both, the default) "
     "on\n"
     "                                                          the level's own draw, with its winnable "
     "share",
     RunRate},
    {"tune",
     "tune [--deals N] [--seed S] [--from A --to B] [--jobs J] [--attempts K] [--rounds R] [--fair-deals "
     "on|off]\n"
     "     [--csv FILE] [--plot FILE.png] [--out DIR]           redraw levels off the bot's win-rate curve\n"
     "                                                          (on the deals players get unless off) or\n"
     "                                                          below half winnable on their own draw",
     RunTune},
    {"hardness",
     "hardness [--from A --to B] [--step S] [--deals N] [--seed S] [--jobs J] [--join P] [--dig P] [DIR]\n"
     "                                                          the bot's win rate on deals built winnable\n"
     "                                                          beside drawn deals proved winnable",
     RunHardness},
    {"report",
     "report [--bot FILE.csv] [--plot FILE.png] STORE...         players' analytics per level beside the "
     "bot's\n"
     "                                                          win rate (save files of runs with "
     "--analytics)",
     RunReport},
};

// Returns the bad-command-line code, so main can pass it straight on.
int Usage() {
    std::fprintf(stderr, "usage: tiletrio-levels <command> ...\n");
    for (const Command& c : kCommands)
        std::fprintf(stderr, "  %s\n", c.usage);
    std::fprintf(stderr, "DIR defaults to %s\n", kDefaultDir.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Without a command, argv + 2 below would lie past the end of the arguments.
    if (argc < 2) return Usage();
    // The loader logs each bad file; the commands report them in their own words.
    eng::Log::SetEnabled(false);
    const std::string name = argv[1];
    // The command sees only what follows its name, so its first argument is at index 0.
    const Args args(argv + 2, argv + argc);
    // Names must match exactly, with no abbreviations; an unknown one falls through to the usage
    // text.
    for (const Command& c : kCommands)
        if (name == c.name) return c.run(args);
    return Usage();
}
