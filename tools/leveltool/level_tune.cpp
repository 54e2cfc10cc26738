#include "level_tune.h"
TuneSummary TuneLevelSet(const TuneOptions&) { return {}; }
