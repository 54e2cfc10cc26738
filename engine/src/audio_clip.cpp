#include "engine/audio_clip.h"

#include <map>

#include "engine/assets.h"
#include "engine/log.h"

namespace eng {
namespace {
struct ClipCache {
    std::map<std::string, std::shared_ptr<const AudioClip>> clips; // nullptr = known missing
};
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}
} // namespace

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    auto& clips = Cache().clips;
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    std::string file = Assets::Resolve(path, {".wav", ".ogg", ""});
    if (file.empty()) {
        Log::Error("audio", "missing sound \"" + path + "\"");
        clips[path] = nullptr;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(AudioClip{path, file});
    clips[path] = clip;
    return clip;
}

void AudioClips::Clear() {
    Cache().clips.clear();
}

} // namespace eng
