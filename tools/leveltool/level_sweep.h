#pragma once
// The sweep: every level's deals for seeds 1..N as a level start deals them (the setting "Always
// winnable deals" on or off), each decided by the solver at an offline budget, with the verdicts counted
// and the cost timed on one core per worker.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "board/DealSolver.h"

struct SweepOptions {
    std::string dir; // folder of Level<N>.tmj files
    int from = 1;
    int to = 1;
    int seeds = 100;
    bool fairDeals = false;
    int jobs = 1;
    std::int64_t nodes = 0; // solver budget per deal
    std::string csv;        // every deal's result, when given
};

// One deal's result.
struct SweepDeal {
    int level = 0;
    int seed = 0;
    DealVerdict verdict = DealVerdict::GaveUp;
    std::int64_t nodes = 0;
    double micros = 0;      // the offline solve
    double startMicros = 0; // the level start's own decision (fair deals on)
    bool firstDrawKept = false;
    bool built = false;
};

struct SweepResult {
    std::vector<SweepDeal> deals;
    std::vector<std::string> errors; // levels that could not be dealt
};

SweepResult RunSweep(const SweepOptions& options);

// A deal as one field of a worker's line and back.
std::string SweepDealToText(const SweepDeal& d);
bool SweepDealFromText(const std::string& text, SweepDeal& d);

// Every deal as a CSV row; false when the file cannot be written.
bool WriteSweepCsv(const std::string& path, const SweepResult& result);

// The closing note: counts, quantiles of the cost, and the deals not proved winnable.
void PrintSweep(std::FILE* out, const SweepOptions& options, const SweepResult& result, double seconds);
