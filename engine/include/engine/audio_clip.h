#pragma once
// Sound files by asset path ("Sound/click2" finds .wav or .ogg). The audio device decodes them.
#include <memory>
#include <string>

namespace eng {

struct AudioClip {
    std::string name; // asset path
    std::string file; // resolved file
};

class AudioClips {
public:
    // The clip at an asset path (".wav", then ".ogg"); cached. nullptr and one log line when missing;
    // while late files are pending (engine/late_files.h) a missing clip is not remembered as missing.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    static void Clear(); // tests
};

} // namespace eng
