#pragma once
// Internal: scene registry and the pending load that the frame loop applies at its end.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"

namespace eng {

class SceneLoader {
public:
    void Register(const std::string& name, SceneManager::Builder builder);
    // False (nothing changed) when `buildIndex` is negative or held by another scene.
    bool Register(const std::string& name, SceneManager::Builder builder, int buildIndex);
    bool Exists(const std::string& name) const;
    int IndexOf(const std::string& name) const;
    void Request(const std::string& name);
    std::shared_ptr<AsyncOperation> RequestAsync(const std::string& name);
    // Called at the end of each frame: switches scenes when a load is due. True when a scene was built.
    bool ApplyPending();
    // A switch (or a background load) is waiting for the end of a frame.
    bool hasPending() const { return !pending_.empty() || async_ != nullptr; }
    // The scene whose switch waits for the late files (engine/late_files.h), "" when none does.
    std::string held() const;
    void LoadNow(const std::string& name);

    const std::string& activeName() const { return activeName_; }
    int activeId() const { return activeId_; }
    std::vector<std::string> names() const;
    void Clear() { scenes_.clear(); }
    // The name at `buildIndex`, "" when nothing holds it.
    std::string NameAt(int buildIndex) const;

private:
    struct Entry {
        std::string name;
        SceneManager::Builder builder;
    };
    std::vector<Entry> scenes_; // by build index; an empty name is a free index
    std::string activeName_;
    int activeId_ = 2;
    int nextId_ = 3;
    std::string pending_;
    std::string asyncName_;
    std::shared_ptr<AsyncOperation> async_;
    int asyncFrames_ = 0;
};

} // namespace eng
