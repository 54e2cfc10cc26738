#pragma once
// Presets: animation descriptions stored as data files, one per animation, loaded by name
// ("PopIn" -> assets/UIAnim/PopIn.json). Format: docs/ui-animation.md.
#include <memory>
#include <string>

#include "engine/uianim/ui_animation.h"

namespace eng {

// A reference to a preset, as a field of a component. Empty (no description) until loaded.
class UIAnimationData {
public:
    UIAnimationData() = default;
    // Loads (once per name, then cached) the preset `name`. A missing or malformed file gives one log
    // line and a preset holding a disabled description, never an empty one.
    static UIAnimationData Load(const std::string& name);
    // Parses a preset from JSON text; false (and `error` set) when the text is not a valid preset.
    static bool Parse(const std::string& jsonText, UIAnimation& out, std::string& error);
    // A preset made in code (tests, tools).
    static UIAnimationData FromDescription(const std::string& name, const UIAnimation& animation);
    // Forgets the cached presets, so edited files are read again.
    static void ClearCache();

    const std::string& name() const { return name_; }
    // The stored description, or nullptr when this reference holds none.
    const UIAnimation* animation() const { return animation_.get(); }
    explicit operator bool() const { return animation_ != nullptr; }

private:
    std::string name_;
    std::shared_ptr<const UIAnimation> animation_;
};

// Settings of the whole toolkit.
struct UIAnimator {
    // true: UI animations and the toolkit's waits run on real time, ignoring the game's time scale.
    static bool ignoreTimeScale;
};

} // namespace eng
