#pragma once
// Assets by path ("Sprite/fruits/7", "NewLevel/Level12", "HandGuide"): files under the asset roots,
// or templates (object trees) registered in code. A missing asset gives an empty result and one log line.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;

// Builds a template's object tree under `parent` and returns its root.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

// A reference to a registered template, as a field of a component.
struct Template {
    std::string path;
    explicit operator bool() const;
    // Copies the template into the scene under `parent`; nullptr (and a log line) when it is missing.
    GameObject* Instantiate(Transform* parent = nullptr) const;
};

class Assets {
public:
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    static Template LoadTemplate(const std::string& path); // empty Template when missing (logged)
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

    // Asset roots, searched in order (defaults: $TILETRIO_ASSETS, the source assets, the generated assets).
    static const std::vector<std::string>& Roots();
    static void SetRoots(std::vector<std::string> roots);
    // The file for an asset path, trying each extension ("" = as given); "" when not found.
    static std::string Resolve(const std::string& path, const std::vector<std::string>& extensions = {""});
    // Reads a whole file found by Resolve; false (and a log line) when missing.
    static bool ReadText(const std::string& path, const std::vector<std::string>& extensions,
                         std::string& out);
};

} // namespace eng
