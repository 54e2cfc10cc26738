/*
 * Keeps a table of named scene builders and switches the running scene by destroying the active
 * scene and calling another builder. A switch asked for during a frame, or while LateFiles holds
 * the scene, is parked and applied later by ApplyPending; otherwise it happens at once. A
 * background request is applied by ApplyPending too, with its own name, frame counter and
 * operation object. A scene's position in the table is its build index, so entries are blanked
 * rather than erased. The SceneManager functions forward to the one loader reached through Engine.
 */
#include "scene_loader.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/late_files.h"
#include "engine/log.h"
#include "world.h"

namespace eng {

// A known name keeps its index and only gets the new builder. A new name goes to the end of the
// table, even when a lower index is free.
void SceneLoader::Register(const std::string& name, SceneManager::Builder builder) {
    for (auto& e : scenes_)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    scenes_.push_back({name, std::move(builder)});
}

// Also moves a scene that is already registered. With A at 0 and B at 1, registering B at 4 blanks
// index 1, grows the table to five entries and leaves 2 and 3 free.
bool SceneLoader::Register(const std::string& name, SceneManager::Builder builder, int buildIndex) {
    if (buildIndex < 0) return false;
    const std::string held = NameAt(buildIndex);
    if (!held.empty() && held != name) return false;
    const int old = IndexOf(name);
    if (old >= 0 && old != buildIndex) scenes_[old] = {};
    if (static_cast<int>(scenes_.size()) <= buildIndex) scenes_.resize(buildIndex + 1);
    scenes_[buildIndex] = {name, std::move(builder)};
    // Moving the last scene down leaves free entries at the end. They are cut off so that the next
    // registration without an index follows the last real scene.
    while (!scenes_.empty() && scenes_.back().name.empty())
        scenes_.pop_back();
    return true;
}

std::string SceneLoader::NameAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) return {};
    return scenes_[buildIndex].name;
}

bool SceneLoader::Exists(const std::string& name) const {
    return IndexOf(name) >= 0;
}

int SceneLoader::IndexOf(const std::string& name) const {
    // Free indexes have an empty name, so without this check a search for "" would find one of
    // them.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Free indexes come out as empty strings, which keeps each position equal to its build index.
std::vector<std::string> SceneLoader::names() const {
    std::vector<std::string> out;
    for (auto& e : scenes_)
        out.push_back(e.name);
    return out;
}

// An unknown name is refused here and leaves the active scene alone. A second parked request
// overwrites the first, so the last one wins.
void SceneLoader::Request(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("scene", "no scene named \"" + name + "\" is registered");
        return;
    }
    if (Engine::Get().inFrame() || LateFiles::Holds(name))
        pending_ = name;
    else
        LoadNow(name);
}

std::shared_ptr<AsyncOperation> SceneLoader::RequestAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Exists(name)) {
        Log::Error("scene", "no scene named \"" + name + "\" is registered");
        // Already done, so a caller waiting on the operation does not wait forever.
        op->isDone = true;
        return op;
    }
    asyncName_ = name;
    async_ = op;
    asyncFrames_ = 0;
    return op;
}

// A parked plain switch is looked at first; while there is one, a held background load is not
// named.
std::string SceneLoader::held() const {
    if (!pending_.empty()) return LateFiles::Holds(pending_) ? pending_ : "";
    return async_ && LateFiles::Holds(asyncName_) ? asyncName_ : "";
}

// Builds at most one scene per call, the background one first. A background load shows 0.45 on the
// first call and 0.9 from the second, which is also the earliest call that can switch.
bool SceneLoader::ApplyPending() {
    if (async_) {
        // A background load takes a couple of frames, then waits for permission to switch.
        ++asyncFrames_;
        async_->progress = asyncFrames_ >= 2 ? 0.9f : 0.45f;
        if (asyncFrames_ >= 2 && async_->allowSceneActivation && !LateFiles::Holds(asyncName_)) {
            // Taken out of the member before the builder runs, because the builder may start
            // another background load, which must not be cleared afterwards.
            auto op = std::move(async_);
            async_.reset();
            LoadNow(asyncName_);
            op->progress = 1;
            op->isDone = true;
            return true;
        }
    }
    // A scene that needs the files still on their way waits for them.
    if (pending_.empty() || LateFiles::Holds(pending_)) return false;
    // Emptied before loading for the same reason: a switch requested by the builder has to survive
    // until the next call.
    std::string name = std::move(pending_);
    pending_.clear();
    LoadNow(name);
    return true;
}

// Looks the name up again, since the table may have changed after the request; a name that is gone
// leaves the old scene running. Scene ids are not reused: the first load gets 3, the next 4.
void SceneLoader::LoadNow(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) return;
    World& world = Engine::Get().world();
    world.DestroyScene(activeId_);
    activeId_ = nextId_++;
    activeName_ = name;
    world.activeScene = activeId_;
    Log::Info("scene", "loading " + name);
    auto builder = scenes_[index].builder; // the builder may register scenes
    ConstructionScope scope;
    if (builder) builder();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    Engine::Get().scenes().Register(name, std::move(builder));
}
void SceneManager::Register(const std::string& name, Builder builder, int buildIndex) {
    if (!Engine::Get().scenes().Register(name, std::move(builder), buildIndex))
        Log::Error("scene",
                   "cannot register \"" + name + "\" at build index " + std::to_string(buildIndex) + ": " +
                       (buildIndex < 0 ? "no such index"
                                       : "it holds \"" + Engine::Get().scenes().NameAt(buildIndex) + "\""));
}
int SceneManager::BuildIndexOf(const std::string& name) {
    return Engine::Get().scenes().IndexOf(name);
}
bool SceneManager::Exists(const std::string& name) {
    return Engine::Get().scenes().Exists(name);
}
void SceneManager::LoadScene(const std::string& name) {
    Engine::Get().scenes().Request(name);
}
// A free index and one out of range both give an empty name, so both end in the same error.
void SceneManager::LoadScene(int buildIndex) {
    const std::string name = Engine::Get().scenes().NameAt(buildIndex);
    if (name.empty()) {
        Log::Error("scene", "no scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::Get().scenes().RequestAsync(name);
}
const std::string& SceneManager::ActiveSceneName() {
    return Engine::Get().scenes().activeName();
}
int SceneManager::ActiveSceneId() {
    return Engine::Get().scenes().activeId();
}
std::string SceneManager::HeldSwitch() {
    return Engine::Get().scenes().held();
}
std::vector<std::string> SceneManager::SceneNames() {
    return Engine::Get().scenes().names();
}
void SceneManager::Clear() {
    Engine::Get().scenes().Clear();
}

} // namespace eng
