/*
 * Tracks which sounds would be playing without producing any output. Play reads the clip's length
 * from its WAV header, hands out a voice number and notes when that voice ends on the unscaled
 * clock; IsPlaying then compares that end with the present time. Lengths are kept by file name in
 * seconds_, end times by voice in ends_.
 */
#include "engine/game_clock_audio.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/time.h"

namespace eng {
namespace {
std::uint32_t Le32(const unsigned char* p) {
    // The top byte is made unsigned first, because shifting a byte of 128 or more by 24 would
    // overflow an int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
} // namespace

double GameClockAudioDevice::ClipSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return 0;
    std::uint32_t byteRate = 0;
    // Chunks follow one another, each padded to an even length; "fmt " comes before "data".
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), 8);) {
        const std::uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = Le32(fmt + 8);
            // Skips the rest of a longer format chunk and its pad byte: a size of 18 skips 2
            // bytes, a size of 16 none.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // With 88200 data bytes at 44100 bytes a second this gives 2 s. Without an earlier
            // format chunk the rate is still 0, and so is the result.
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

int GameClockAudioDevice::Play(const AudioClip& clip, float, bool loop) {
    const double now = Time::unscaledTime();
    // Forget what has ended, so the table stays as small as what sounds at once.
    for (auto it = ends_.begin(); it != ends_.end();)
        it = it->second <= now ? ends_.erase(it) : std::next(it);
    auto known = seconds_.find(clip.file);
    // A length of 0 from an unreadable file is kept too, so the file is not opened again at each
    // Play.
    if (known == seconds_.end()) known = seconds_.emplace(clip.file, ClipSeconds(clip.file)).first;
    if (known->second <= 0) return 0; // nothing to play
    const int voice = nextVoice_++;
    // Infinity is never at or before now, so the sweep above leaves looping voices in the table.
    ends_[voice] = loop ? std::numeric_limits<double>::infinity() : now + known->second;
    return voice;
}

bool GameClockAudioDevice::IsPlaying(int voice) const {
    auto it = ends_.find(voice);
    return it != ends_.end() && Time::unscaledTime() < it->second;
}

} // namespace eng
