/*
 * Keeps track, in the engine context, of files that load after the first frame: whether they are
 * pending, how far along they are and which scenes need them. SetPending opens the wait and Arrive
 * ends it.
 */
#include "engine/late_files.h"

#include <algorithm>

#include "engine/log.h"
#include "engine_context.h"

namespace eng {

void LateFiles::SetPending(bool pending) {
    Context().lateFiles.pending = pending;
}

bool LateFiles::pending() {
    return Context().lateFiles.pending;
}

void LateFiles::SetProgress(float part) {
    Context().lateFiles.progress = std::clamp(part, 0.0f, 1.0f);
}

float LateFiles::progress() {
    const LateFilesState& s = Context().lateFiles;
    // With nothing pending, progress reads as complete whatever was last stored.
    return s.pending ? s.progress : 1.0f;
}

void LateFiles::Arrive() {
    LateFilesState& s = Context().lateFiles;
    if (!s.pending) return;
    // Cleared before the handlers run, so they already see Holds return false and a repeated
    // Arrive does nothing.
    s.pending = false;
    s.progress = 1;
    Log::Info("assets", "the files loaded after the first frame are in");
    s.onArrive.Invoke();
}

Event<>& LateFiles::OnArrive() {
    return Context().lateFiles.onArrive;
}

void LateFiles::NeededBy(const std::string& scene) {
    Context().lateFiles.neededBy.insert(scene);
}

bool LateFiles::Holds(const std::string& scene) {
    const LateFilesState& s = Context().lateFiles;
    return s.pending && s.neededBy.count(scene) > 0;
}

} // namespace eng
