#pragma once
// Scenes are built in code: a registered builder creates the scene's objects. Loading a scene
// destroys every object of the old one except those kept by DontDestroyOnLoad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A background load; the scene switches on a later frame.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Registers a scene at the next free build index (after the highest one so far; the first is 0).
    static void Register(const std::string& name, Builder builder);
    // Registers a scene at `buildIndex` (what LoadScene(int) loads). Registering a name again moves it;
    // an index already held by another scene is refused with an error.
    static void Register(const std::string& name, Builder builder, int buildIndex);
    // The scene's build index, -1 when none is registered by that name.
    static int BuildIndexOf(const std::string& name);
    static bool Exists(const std::string& name);
    // Loads at the end of the current frame (at once when called outside a frame).
    static void LoadScene(const std::string& name);
    // Loads the scene at `buildIndex`; an empty or unknown index logs an error and loads nothing.
    static void LoadScene(int buildIndex);
    // Loads a few frames later; progress rises to 0.9 and the switch waits for allowSceneActivation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();
    static int ActiveSceneId();
    // The scene a switch has been asked for that waits for the files still on their way
    // (engine/late_files.h); "" when no switch waits.
    static std::string HeldSwitch();
    // Names by build index ("" for an index nothing holds).
    static std::vector<std::string> SceneNames();
    static void Clear(); // forget every registration (tests)
};

} // namespace eng
