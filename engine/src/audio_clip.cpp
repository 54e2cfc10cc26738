/*
 * Turns a sound's asset path into a shared record of its name and resolved file, cached in the
 * engine context so that repeated loads return the same clip until Clear.
 */
#include "engine/audio_clip.h"

#include "engine/assets.h"
#include "engine/late_files.h"
#include "engine/log.h"
#include "engine_context.h"

namespace eng {

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    auto& clips = Context().clips;
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    std::string file = Assets::Resolve(path, {".wav", ".ogg", ""});
    if (file.empty() && LateFiles::pending()) {
        // Perhaps among the files on their way: asked again once they are in.
        Log::Info("audio", "no sound \"" + path + "\" yet");
        return nullptr;
    }
    if (file.empty()) {
        Log::Error("audio", "missing sound \"" + path + "\"");
        // The null entry remembers the failure, so a missing sound is searched for and logged
        // once, not on each Load.
        clips[path] = nullptr;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(AudioClip{path, file});
    clips[path] = clip;
    return clip;
}

void AudioClips::Clear() {
    Context().clips.clear();
}

} // namespace eng
