// 16-bit PCM WAV files: writing the generated clips and reading them back for checks.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Writes mono 16-bit PCM; samples are clamped to -1..1. False on an I/O failure.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate);

struct WavInfo {
    int rate = 0, channels = 0, bits = 0;
    std::vector<float> samples; // first channel, -1..1
};
// Reads a PCM WAV; false when the header is not a sane 16-bit PCM file.
bool ReadWav(const std::string& path, WavInfo& out);

} // namespace assetgen
