/*
 * Deals a range of levels with seeds from 1 up, gets a verdict for each deal and reports counts
 * and timings. RunSweep hands the levels to RunInWorkers, where LevelLine turns one level into one
 * line of text: a field per deal, or '!' and a message. Line i is taken as the answer for the
 * level at index i and parsed back into SweepDeal records, which WriteSweepCsv and PrintSweep then
 * read. SweepDealToText, SweepDealFromText and VerdictLetter share one text format and must change
 * together.
 */
#include "level_sweep.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "board/LevelFile.h"
#include "level_rate.h"
#include "play/LevelBotGame.h"

namespace {

char VerdictLetter(DealVerdict v) {
    return v == DealVerdict::Winnable ? 'W' : v == DealVerdict::Unwinnable ? 'U' : 'G';
}

// Picks the nearest value without interpolating; v is a copy, so sorting leaves the caller's order
// alone. With 100 values q = 0.99 gives 98.01 + 0.5, cut to index 98, the second largest; with
// four values q = 0.5 gives index 2, the upper middle. An empty list gives 0.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(v.size() - 1, at)];
}

// One failing seed replaces the whole line, so deals already solved for that level are dropped
// with it. A field starts with its seed number, so a leading '!' cannot be mistaken for one.
std::string LevelLine(const SweepOptions& o, int level) {
    const LevelFileResult file = LoadLevelFile(o.dir + "/Level" + std::to_string(level) + ".tmj");
    if (!file.ok()) return "!" + file.error;
    DealSolverOptions solver;
    solver.maxNodes = o.nodes;
    solver.search = DealSearch::TapsThenTriples; // an offline budget
    std::string line;
    for (int seed = 1; seed <= o.seeds; ++seed) {
        const LevelDeal deal = DealLevel(file.level, level, static_cast<std::uint32_t>(seed), o.fairDeals);
        if (deal.board.TileCount() == 0) return "!level " + std::to_string(level) + " does not start";
        SweepDeal d;
        d.level = level;
        d.seed = seed;
        const auto t0 = std::chrono::steady_clock::now();
        // A fair deal comes with the start's winning line: replayed on the rules, it decides the deal.
        const bool lineWins = o.fairDeals && !deal.line.empty() && DealTapsWin(deal.board, deal.line);
        // A dealt line that wins skips the search and reports 0 nodes, and micros is then the time
        // of the replay alone. An empty or losing line falls back to the solver.
        const DealSolution s =
            lineWins ? DealSolution{DealVerdict::Winnable, deal.line, 0, {}} : SolveDeal(deal.board, solver);
        d.micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        d.verdict = s.verdict;
        d.nodes = s.nodes;
        // Replays the taps after the clock has been read, so the check adds nothing to micros. A
        // line that does not win fails the level instead of being counted as a win.
        if (d.verdict == DealVerdict::Winnable && !DealTapsWin(deal.board, s.taps))
            return "!level " + std::to_string(level) + " seed " + std::to_string(seed) +
                   ": the solver's line does not win";
        d.startMicros = deal.fairDeal.micros;
        // A built deal does not count as a kept first draw, even when draws is 1.
        d.firstDrawKept = o.fairDeals && deal.fairDeal.draws == 1 && !deal.fairDeal.built;
        d.built = deal.fairDeal.built;
        if (!line.empty()) line += ' ';
        line += SweepDealToText(d);
    }
    return line;
}

} // namespace

// The level is left out, since RunSweep knows it from the line's position, and times lose their
// fraction of a microsecond. Seed 7, won in 1234 nodes and 5678.9 microseconds, with a 90
// microsecond start and the first draw kept, becomes 7,W,1234,5678,90,k-. No spaces may appear
// inside, because they separate the fields.
std::string SweepDealToText(const SweepDeal& d) {
    std::ostringstream s;
    s << d.seed << ',' << VerdictLetter(d.verdict) << ',' << d.nodes << ','
      << static_cast<long long>(d.micros) << ',' << static_cast<long long>(d.startMicros) << ','
      << (d.firstDrawKept ? 'k' : '-') << (d.built ? 'b' : '-');
    return s.str();
}

// Leaves d.level for the caller to set. On false, d may already hold values read from the bad
// text, so it should be thrown away.
bool SweepDealFromText(const std::string& text, SweepDeal& d) {
    std::istringstream s(text);
    char v = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    long long micros = 0, start = 0;
    std::string flags;
    if (!(s >> d.seed >> c1 >> v >> c2 >> d.nodes >> c3 >> micros >> c4 >> start >> c5 >> flags))
        return false;
    if (c1 != ',' || c2 != ',' || c3 != ',' || c4 != ',' || c5 != ',' || flags.size() != 2) return false;
    if (v != 'W' && v != 'U' && v != 'G') return false;
    d.verdict = v == 'W' ? DealVerdict::Winnable : v == 'U' ? DealVerdict::Unwinnable : DealVerdict::GaveUp;
    d.micros = static_cast<double>(micros);
    d.startMicros = static_cast<double>(start);
    d.firstDrawKept = flags[0] == 'k';
    d.built = flags[1] == 'b';
    return true;
}

SweepResult RunSweep(const SweepOptions& options) {
    std::vector<int> levels;
    for (int level = options.from; level <= options.to; ++level)
        levels.push_back(level);
    const std::vector<std::string> lines =
        RunInWorkers(levels, options.jobs, [&](int level) { return LevelLine(options, level); });
    SweepResult result;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line[0] == '!') {
            result.errors.push_back(line.substr(1));
            continue;
        }
        std::istringstream fields(line);
        std::string field;
        while (fields >> field) {
            SweepDeal d;
            d.level = levels[i];
            // Fields before the damaged one stay in the result; the rest of that level is skipped.
            if (!SweepDealFromText(field, d)) {
                result.errors.push_back("level " + std::to_string(levels[i]) + ": a damaged result");
                break;
            }
            result.deals.push_back(d);
        }
    }
    return result;
}

bool WriteSweepCsv(const std::string& path, const SweepResult& result) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "level,seed,verdict,nodes,solve_ms,start_ms,first_draw_kept,built\n");
    for (const SweepDeal& d : result.deals)
        std::fprintf(f, "%d,%d,%s,%lld,%.3f,%.3f,%d,%d\n", d.level, d.seed, DealVerdictName(d.verdict),
                     static_cast<long long>(d.nodes), d.micros / 1000, d.startMicros / 1000,
                     d.firstDrawKept ? 1 : 0, d.built ? 1 : 0);
    // Buffered rows may reach the disk only on closing, so a failure there counts as a failed
    // write.
    return std::fclose(f) == 0;
}

void PrintSweep(std::FILE* out, const SweepOptions& o, const SweepResult& r, double seconds) {
    int winnable = 0, unwinnable = 0, undecided = 0, kept = 0, built = 0;
    std::vector<double> micros, starts, nodes;
    for (const SweepDeal& d : r.deals) {
        winnable += d.verdict == DealVerdict::Winnable;
        unwinnable += d.verdict == DealVerdict::Unwinnable;
        undecided += d.verdict == DealVerdict::GaveUp;
        kept += d.firstDrawKept;
        built += d.built;
        micros.push_back(d.micros);
        starts.push_back(d.startMicros);
        nodes.push_back(static_cast<double>(d.nodes));
    }
    const std::size_t n = r.deals.size();
    std::fprintf(out,
                 "sweep: levels %d to %d x seeds 1 to %d, fair deals %s, solver budget %lld nodes a deal\n",
                 o.from, o.to, o.seeds, o.fairDeals ? "on" : "off", static_cast<long long>(o.nodes));
    std::fprintf(out, "deals %zu: winnable %d, unwinnable %d, undecided %d\n", n, winnable, unwinnable,
                 undecided);
    std::fprintf(out,
                 "solve per deal: median %.2f ms, p99 %.2f ms, worst %.2f ms; nodes p99 %.0f, worst %.0f\n",
                 Quantile(micros, 0.5) / 1000, Quantile(micros, 0.99) / 1000, Quantile(micros, 1) / 1000,
                 Quantile(nodes, 0.99), Quantile(nodes, 1));
    if (o.fairDeals)
        std::fprintf(out,
                     "level start's decision: median %.2f ms, p99 %.2f ms, worst %.2f ms; first draw kept "
                     "%d (%.1f%%), built winnable %d (%.1f%%)\n",
                     Quantile(starts, 0.5) / 1000, Quantile(starts, 0.99) / 1000, Quantile(starts, 1) / 1000,
                     kept, n ? 100.0 * kept / static_cast<double>(n) : 0.0, built,
                     n ? 100.0 * built / static_cast<double>(n) : 0.0);
    std::vector<const SweepDeal*> slowest;
    for (const SweepDeal& d : r.deals)
        slowest.push_back(&d);
    const std::size_t shown = std::min<std::size_t>(5, slowest.size());
    // Only the first five places need sorting. The pointers refer into r.deals, which keeps its
    // own order for the list further down.
    std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(shown), slowest.end(),
                      [](const SweepDeal* a, const SweepDeal* b) { return a->micros > b->micros; });
    for (std::size_t i = 0; i < shown; ++i)
        std::fprintf(out, "  slow: level %d seed %d, %.1f ms, %lld nodes, %s\n", slowest[i]->level,
                     slowest[i]->seed, slowest[i]->micros / 1000, static_cast<long long>(slowest[i]->nodes),
                     DealVerdictName(slowest[i]->verdict));
    // Counting goes on after printing stops at 40, so 43 deals not proved winnable give 40 rows
    // and "... and 3 more".
    int listed = 0;
    for (const SweepDeal& d : r.deals)
        if (d.verdict != DealVerdict::Winnable && listed++ < 40)
            std::fprintf(out, "  level %d seed %d: %s\n", d.level, d.seed, DealVerdictName(d.verdict));
    if (listed > 40) std::fprintf(out, "  ... and %d more\n", listed - 40);
    for (const std::string& e : r.errors)
        std::fprintf(out, "error: %s\n", e.c_str());
    std::fprintf(out, "sweep: %.0f s on %d job(s)\n", seconds, o.jobs);
}
