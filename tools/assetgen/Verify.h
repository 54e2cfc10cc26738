// Checks a generated asset folder: every catalogue file present and valid.
#pragma once

#include <string>

namespace assetgen {

// Loads every picture and font, parses every WAV and checks it is not silent; logs each fault.
bool Verify(const std::string& outDir);

} // namespace assetgen
