#pragma once
// --store-journal: one line per commit of the save, for the kill test. Before each commit
// {"commit":N,"values":{key:value...}} (everything the file will hold), after it has reached the
// disk {"done":N}. A line is written with one write(2) call, so a killed process leaves whole lines
// (the last one at most cut short, which the reader drops).
#include <string>

namespace eng {
class KeyValueStore;
}

// Starts the journal at `path` (truncated) for `store`; false with a message when it cannot be written.
bool StartStoreJournal(eng::KeyValueStore& store, const std::string& path, std::string* error);
