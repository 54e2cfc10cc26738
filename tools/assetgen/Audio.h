// The sound generators: every effect clip into Sound/, every music track into Music/.
#pragma once

#include <string>

namespace assetgen {

// Writes Sound/<name>.wav for every effect of the catalogue.
bool WriteSounds(const std::string& outDir);
// Writes Music/<name>.wav for every music track of the catalogue.
bool WriteMusic(const std::string& outDir);

} // namespace assetgen
