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
    // Registers a scene; the registration order is the build index (first is 0).
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    // Loads at the end of the current frame (at once when called outside a frame).
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Loads a few frames later; progress rises to 0.9 and the switch waits for allowSceneActivation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();
    static int ActiveSceneId();
    static std::vector<std::string> SceneNames();
    static void Clear(); // forget every registration (tests)
};

} // namespace eng
