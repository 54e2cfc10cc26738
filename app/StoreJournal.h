#pragma once
// --store-journal: one line per commit of the save, for the kill test. Before each commit
// {"commit":N,"intent":"spend","values":{key:value...}} (everything the file will hold; "intent" names
// the player's action the commit is, absent for a single setting), after it has reached the disk
// {"done":N}. A line is written with one write(2) call, so a killed process leaves whole lines (the
// last one at most cut short, which the reader drops).
#include <string>

namespace eng {
class KeyValueStore;
}

// --kill-at-intent: the process kills itself (SIGKILL, as the kill test would) at the `at`-th commit
// of a player's action (of the action named `name`, when it is not empty), just before it or, `after`,
// once it is on disk. 0: never.
struct IntentKill {
    std::string name;
    long long at = 0;
    bool after = false;
};

// Starts the journal at `path` (truncated) for `store`, kept at `storePath`; false with a message when
// it cannot be written or turns out, once opened, to be a file of the save.
bool StartStoreJournal(eng::KeyValueStore& store, const std::string& path, const std::string& storePath,
                       IntentKill kill, std::string* error);

// Why the journal could not be written (a full disk, /dev/full), "" while every line went out. The run
// ends with it: a kill test reading a journal with lines missing would trust the wrong commits.
const std::string& StoreJournalProblem();
