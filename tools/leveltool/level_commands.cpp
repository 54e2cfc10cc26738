/*
 * Runs the bot-driven commands and returns their exit code: 2 for bad arguments, 1 when a level or
 * an output failed, 0 otherwise. ParseBotOptions fills one BotCommandOptions, whose rate part goes
 * on to the simulation; for rate and tune the ratings that come back feed the printed report and
 * the optional CSV and plot. The parser resets the folder, range, deals, seed and jobs itself, so
 * a command can preset only the other fields, and must do so before parsing. Hardness takes out
 * its own options first and hands the rest to that parser.
 */
#include "level_commands.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "level_generator.h"
#include "level_hardness.h"
#include "level_plot.h"
#include "level_rate.h"
#include "level_report.h"
#include "level_tune.h"

namespace {

const std::string kDefaultDir = std::string(TT_ASSET_DIR) + "/NewLevel";

// Solver budget per deal of rate: ten times the game's, so fewer deals are left unproved.
constexpr std::int64_t kRateSolveNodes = 200000;

// Options shared by rate and tune, read in any order; false (with a message) on a bad one.
struct BotCommandOptions {
    RateOptions rate;
    std::string csv;
    std::string plot;
    // Folder tune works in; when no --out is given it becomes rate.dir after parsing.
    std::string out;
    // Only tune reads attempts and rounds, though the shared parser accepts them for the other
    // commands too.
    int attempts = 12;
    int rounds = 2;
    bool quiet = false;
};

// Reads the value after args[i] and moves i onto it, so the caller's loop steps past both. On
// failure i stays on the option.
bool ParseNumber(const std::vector<std::string>& args, std::size_t& i, long& out) {
    if (i + 1 >= args.size()) {
        std::fprintf(stderr, "%s needs a value\n", args[i].c_str());
        return false;
    }
    char* end = nullptr;
    out = std::strtol(args[i + 1].c_str(), &end, 10);
    // For "12x" strtol leaves end on the x, which refuses it. An empty string leaves end on the
    // terminator as a good number does, so it needs its own test.
    if (args[i + 1].empty() || *end != '\0') {
        std::fprintf(stderr, "%s: not a whole number: %s\n", args[i].c_str(), args[i + 1].c_str());
        return false;
    }
    ++i;
    return true;
}

bool ParseBotOptions(const char* command, const std::vector<std::string>& args, BotCommandOptions& o) {
    o.rate.dir = kDefaultDir;
    o.rate.from = 1;
    o.rate.to = LEVEL_COUNT;
    o.rate.deals = 20;
    o.rate.seed = LEVEL_DEFAULT_SEED;
    o.rate.jobs = HardwareJobs();
    bool dirSet = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bound to the option before i moves on to its value, so the messages below still name the
        // option.
        const std::string& a = args[i];
        long v = 0;
        // Takes the next argument as it stands, even one that starts with a dash, and moves i onto
        // it.
        auto text = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return false;
            }
            out = args[++i];
            return true;
        };
        bool ok = true;
        if (a == "--deals") {
            // The field is assigned even when the value is refused; the check of ok below then
            // ends the parse, so o must not be used after a false return.
            ok = ParseNumber(args, i, v) && v > 0;
            o.rate.deals = static_cast<int>(v);
        } else if (a == "--seed") {
            ok = ParseNumber(args, i, v);
            // The cast wraps modulo 2^32, so --seed -1 gives 4294967295.
            o.rate.seed = static_cast<std::uint32_t>(v);
        } else if (a == "--from") {
            ok = ParseNumber(args, i, v);
            o.rate.from = static_cast<int>(v);
        } else if (a == "--to") {
            ok = ParseNumber(args, i, v);
            o.rate.to = static_cast<int>(v);
        } else if (a == "--jobs") {
            ok = ParseNumber(args, i, v) && v > 0;
            o.rate.jobs = static_cast<int>(v);
        } else if (a == "--attempts") {
            ok = ParseNumber(args, i, v) && v > 0;
            o.attempts = static_cast<int>(v);
        } else if (a == "--rounds") {
            ok = ParseNumber(args, i, v) && v > 0 && v <= 10;
            o.rounds = static_cast<int>(v);
        } else if (a == "--solve-nodes") {
            ok = ParseNumber(args, i, v) && v >= 0;
            o.rate.solveNodes = v;
        } else if (a == "--fair-deals") {
            // on: the deals players get (the default); off: the level's own draw; both (rate): on, and
            // the same seeds on the level's own draw beside them.
            std::string v2;
            ok = text(v2) && (v2 == "on" || v2 == "off" || (v2 == "both" && std::string(command) == "rate"));
            // Both fields are set each time, so naming on or off also clears the alsoDrawn that
            // RunRate presets and leaves a single curve.
            o.rate.bot.fairDeals = v2 != "off";
            o.rate.alsoDrawn = v2 == "both";
        } else if (a == "--no-powerups") {
            o.rate.bot.budget = {0, 0, 0};
        } else if (a == "--csv") {
            ok = text(o.csv);
        } else if (a == "--plot") {
            ok = text(o.plot);
        } else if (a == "--out") {
            ok = text(o.out);
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (!a.empty() && a[0] != '-' && !dirSet) {
            // Only the first bare argument is the folder; a second one falls through to the error,
            // as an unknown option does.
            o.rate.dir = a;
            dirSet = true;
        } else {
            std::fprintf(stderr, "%s: unexpected argument %s\n", command, a.c_str());
            return false;
        }
        // Values that parse but are out of range, such as --deals 0, get their only message here.
        if (!ok) {
            std::fprintf(stderr, "%s: bad value for %s\n", command, a.c_str());
            return false;
        }
    }
    // Checked after the loop because --from and --to may come in either order or alone: --from 5
    // --to 3 is refused whichever is first.
    if (o.rate.from < 1 || o.rate.to < o.rate.from) {
        std::fprintf(stderr, "%s: the range must satisfy 1 <= from <= to\n", command);
        return false;
    }
    // Waits for the end of the loop so that it follows a folder named after the other options.
    if (o.out.empty()) o.out = o.rate.dir;
    return true;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The CSV and plot a command was asked for; false when one cannot be written.
bool WriteOutputs(const BotCommandOptions& o, const std::vector<LevelRating>& ratings) {
    // Only ever goes from true to false, so a CSV that cannot be written still lets the plot be
    // tried.
    bool ok = true;
    if (!o.csv.empty()) {
        if (WriteRatingCsv(o.csv, ratings))
            std::printf("csv: %s\n", o.csv.c_str());
        else
            ok = false, std::fprintf(stderr, "cannot write %s\n", o.csv.c_str());
    }
    if (!o.plot.empty()) {
        std::string error;
        if (WriteRatingPlot(o.plot, ratings, &error))
            std::printf("plot: %s\n", o.plot.c_str());
        else
            ok = false, std::fprintf(stderr, "%s\n", error.c_str());
    }
    return ok;
}

} // namespace

int RunRate(const std::vector<std::string>& args) {
    BotCommandOptions o;
    // Set before parsing, which leaves solveNodes and alsoDrawn alone unless --solve-nodes or
    // --fair-deals is given.
    o.rate.solveNodes = kRateSolveNodes;
    o.rate.alsoDrawn = true; // both settings' curves unless one is asked for
    if (!ParseBotOptions("rate", args, o)) return 2;
    const auto start = std::chrono::steady_clock::now();
    RateProgress progress;
    if (!o.quiet)
        progress = [&](int done, int total) { PrintProgress(stderr, done, total, SecondsSince(start)); };
    const std::vector<LevelRating> ratings = RateLevels(o.rate, {}, progress);
    PrintRatingTable(stdout, ratings);
    PrintRatingSummary(stdout, ratings, SecondsSince(start), o.rate.jobs);
    bool ok = WriteOutputs(o, ratings);
    // A level with an error fails the command only now, after the table and files have been
    // written.
    for (const LevelRating& r : ratings)
        if (!r.error.empty()) ok = false;
    return ok ? 0 : 1;
}

int RunTune(const std::vector<std::string>& args) {
    BotCommandOptions o;
    // Unlike rate, no solver budget is preset, so without --solve-nodes RateOptions' own default
    // holds.
    if (!ParseBotOptions("tune", args, o)) return 2;
    const auto start = std::chrono::steady_clock::now();
    TuneOptions tune;
    tune.rate = o.rate;
    // The tuner gets the output folder as its level folder; the folder argument counts here only
    // as the fallback for o.out.
    tune.rate.dir = o.out;
    tune.attempts = o.attempts;
    tune.rounds = o.rounds;
    tune.log = o.quiet ? nullptr : stderr;
    const TuneSummary summary = TuneLevelSet(tune);
    for (const std::string& e : summary.errors)
        std::fprintf(stderr, "%s\n", e.c_str());
    PrintRatingSummary(stdout, summary.ratings, SecondsSince(start), o.rate.jobs);
    if (!summary.winnable.empty()) {
        std::vector<int> low;
        // The small tolerance keeps a share that equals the minimum, but was rounded a hair below
        // it, off the list.
        for (const auto& [level, share] : summary.winnable)
            if (share < tune.minWinnable - 1e-9) low.push_back(level);
        std::printf(
            "tune: %zu levels winnable on fewer than %.0f%% of their own draws (check --solve's deals)",
            low.size(), 100 * tune.minWinnable);
        for (int level : low)
            std::printf(" %d", level);
        std::printf("\n");
    }
    std::printf("tune: %d levels redrawn, %d kept their first layout, %zu hand-edited left alone; "
                "variants in %s/%s\n",
                summary.redrawn, summary.unchanged, summary.kept.size(), o.out.c_str(), LEVEL_VARIANTS_FILE);
    const bool ok = WriteOutputs(o, summary.ratings);
    return ok && summary.errors.empty() ? 0 : 1;
}

int RunHardness(const std::vector<std::string>& args) {
    BotCommandOptions o;
    int step = 5;
    // --solve-nodes is caught in the loop below and lands here, so it never reaches
    // o.rate.solveNodes.
    std::int64_t nodes = kRateSolveNodes;
    WinnableDealOptions built;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        long v = 0;
        const std::string& a = args[i];
        if (a == "--step" || a == "--join" || a == "--solve-nodes" || a == "--ahead") {
            // The lower bound is 1 for --step and 0 for the other three; --join is a percentage
            // and also stops at 100.
            if (!ParseNumber(args, i, v) || v < (a == "--step" ? 1 : 0) || (a == "--join" && v > 100)) {
                std::fprintf(stderr, "hardness: bad value for %s\n", a.c_str());
                return 2;
            }
            if (a == "--step") step = static_cast<int>(v);
            if (a == "--join") built.joinPercent = static_cast<int>(v);
            if (a == "--ahead") built.lookAheadNodes = v;

            if (a == "--solve-nodes") nodes = v;
        } else {
            // Other arguments keep their order, values included: "--step 10 --deals 5" leaves
            // "--deals 5" for the shared parser.
            rest.push_back(a);
        }
    }
    if (!ParseBotOptions("hardness", rest, o)) return 2;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<DealHardness> levels = CompareDealHardness(o.rate, step, built, nodes);
    std::map<int, DealHardness> bands; // first level of the band of 100 -> its deals
    DealHardness all;
    bool ok = true;
    for (const DealHardness& h : levels) {
        // A failed level stays out of the sums but still makes the command return 1.
        if (!h.error.empty()) {
            std::fprintf(stderr, "Level%d: %s\n", h.level, h.error.c_str());
            ok = false;
            continue;
        }
        // Each level is added to its band and to the total. The integer division gives level 100
        // the band 99 / 100 * 100 + 1 = 1, and level 101 the band 101.
        for (DealHardness* sum : {&bands[(h.level - 1) / 100 * 100 + 1], &all}) {
            sum->deals += h.deals;
            sum->proved += h.proved;
            sum->provedWins += h.provedWins;
            sum->built += h.built;
            sum->builtWins += h.builtWins;
            sum->trades += h.trades;
            sum->buildSeconds += h.buildSeconds;
            // The slowest build is a maximum, while buildSeconds is a sum that is divided by the
            // deals when printed.
            sum->slowestBuild = std::max(sum->slowestBuild, h.slowestBuild);
        }
    }
    // Rates come from summed deals, not from averaged levels: 3 of 4 and 1 of 6 make 4 of 10, or
    // 40%. Each division is guarded, so a band with no proved or built deals prints 0.
    auto line = [](const DealHardness& h) {
        std::printf(
            "drawn and proved winnable %5.1f%% won (%d of %d)   built winnable %5.1f%% won (%d of %d, "
            "%.1f kinds traded, %.2f ms, at most %.1f ms a deal)\n",
            h.proved ? 100.0 * h.provedWins / h.proved : 0.0, h.provedWins, h.proved,
            h.built ? 100.0 * h.builtWins / h.built : 0.0, h.builtWins, h.built,
            h.built ? static_cast<double>(h.trades) / h.built : 0.0,
            h.built ? 1000 * h.buildSeconds / h.built : 0.0, 1000 * h.slowestBuild);
    };
    std::printf("hardness: every %d-th level of %d-%d, %d seeds each; built with join %d%%\n", step,
                o.rate.from, o.rate.to, o.rate.deals, built.joinPercent);
    for (const auto& [first, h] : bands) {
        // The label names the whole band even when the range covers part of it: with --to 150 the
        // second band still reads 101-200.
        std::printf("  %4d-%-4d ", first, first + 99);
        line(h);
    }
    std::printf("  all       ");
    line(all);
    std::printf("wall time %.1f s with %d job%s\n", SecondsSince(start), o.rate.jobs,
                o.rate.jobs == 1 ? "" : "s");
    return ok ? 0 : 1;
}
