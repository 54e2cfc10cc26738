// Preset files: JSON descriptions loaded by name and cached. Format: docs/ui-animation.md.
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/uianim/ui_animation_data.h"
#include "engine_context.h"

namespace eng {
namespace {
using nlohmann::json;

// Pairs of preset text and value. ReadName compares them from the front, and upper and lower case
// must match.
template <class E> using Names = std::vector<std::pair<const char*, E>>;

// An ease can be used in presets once it has a row here; without one its name is reported as
// unknown.
const Names<Ease>& EaseNames() {
    static const Names<Ease> names = {
        {"Linear", Ease::Linear},           {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},   {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},   {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InBounce", Ease::InBounce},     {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}, {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},     {"OutElastic", Ease::OutElastic},
    };
    return names;
}
const Names<LoopType>& LoopNames() {
    static const Names<LoopType> names = {
        {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}};
    return names;
}
const Names<UIAnimationType>& TypeNames() {
    static const Names<UIAnimationType> names = {{"Show", UIAnimationType::Show},
                                                 {"Hide", UIAnimationType::Hide},
                                                 {"Punch", UIAnimationType::Punch},
                                                 {"State", UIAnimationType::State}};
    return names;
}
const Names<MoveDirection>& DirectionNames() {
    static const Names<MoveDirection> names = {{"Left", MoveDirection::Left},
                                               {"Right", MoveDirection::Right},
                                               {"Top", MoveDirection::Top},
                                               {"Bottom", MoveDirection::Bottom},
                                               {"TopLeft", MoveDirection::TopLeft},
                                               {"TopRight", MoveDirection::TopRight},
                                               {"BottomLeft", MoveDirection::BottomLeft},
                                               {"BottomRight", MoveDirection::BottomRight},
                                               {"Center", MoveDirection::Center},
                                               {"CustomPosition", MoveDirection::CustomPosition}};
    return names;
}

// Anything that is not a valid preset throws; Parse turns it into its error text.
struct PresetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Being noreturn lets ReadName end on this call without a return value.
[[noreturn]] void Fail(const std::string& what) {
    throw PresetError(what);
}

// A missing key keeps the fallback, but a name that is present and unknown is an error, so a typo
// gets reported instead of quietly playing something else. A value that is not text throws from
// the JSON library, which Parse catches too.
template <class E> E ReadName(const json& j, const char* key, const Names<E>& names, E fallback) {
    if (!j.contains(key)) return fallback;
    const std::string s = j.at(key).get<std::string>();
    for (const auto& n : names)
        if (s == n.first) return n.second;
    Fail(std::string("unknown ") + key + " \"" + s + "\"");
}

// Every number of a preset is range-checked: 1e300 would reach a tween as inf (a panel flung off
// the screen for good) and a cast of it to int is undefined.
constexpr double kMaxSeconds = 600;   // startDelay, duration
constexpr double kMaxValue = 1000000; // positions, angles, scales, alphas, curve keys
constexpr double kMaxLoops = 10000;
constexpr double kMaxVibrato = 1000;

// Default stream formatting keeps the messages short: 600 prints as 600 and 1000000 as 1e+06.
std::string Bound(double v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

double Number(const json& v, const std::string& what, double lo, double hi, bool whole = false) {
    // Text, booleans and null become NaN here, so the range test below turns them away with the
    // same message as a number out of range.
    const double d = v.is_number() ? v.get<double>() : std::nan("");
    // The test is written as "not inside" because comparisons with NaN are false; asking for d <
    // lo or d > hi would let NaN through. With `whole` set, 3.0 passes and 2.5 fails, since it
    // truncates to 2.
    if (!(d >= lo && d <= hi) || (whole && d != std::trunc(d)))
        Fail(what + " must be " + (whole ? "a whole number" : "a number") + " from " + Bound(lo) + " to " +
             Bound(hi));
    return d;
}

// The fallback is returned as it is, without a range check; only values from the file are tested.
float ReadFloat(const json& j, const char* key, float fallback, double lo, double hi) {
    return j.contains(key) ? static_cast<float>(Number(j.at(key), key, lo, hi)) : fallback;
}

// The range is checked on the double, before the cast, so the conversion to int stays defined.
int ReadWhole(const json& j, const char* key, int fallback, double lo, double hi) {
    return j.contains(key) ? static_cast<int>(Number(j.at(key), key, lo, hi, true)) : fallback;
}

// Accepts one number for all axes or a list of two or three: 2 gives (2, 2, 2), while [1, 2] gives
// (1, 2, 0). With two entries z becomes 0 and is not taken from the fallback.
Vec3 ReadVec3(const json& j, const char* key, Vec3 fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (v.is_number()) { // one number: all axes
        const float f = static_cast<float>(Number(v, key, -kMaxValue, kMaxValue));
        return {f, f, f};
    }
    // Must come before the axis reads, because indexing a const JSON array past its end is
    // undefined.
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        Fail(std::string(key) + " must be [x, y] or [x, y, z]");
    auto axis = [&](std::size_t i) { return static_cast<float>(Number(v[i], key, -kMaxValue, kMaxValue)); };
    return {axis(0), axis(1), v.size() == 3 ? axis(2) : 0.0f};
}

// Reads the settings common to all channels. The values already in c serve as defaults, so a key
// that is absent leaves its field as it was.
void ReadTiming(const json& j, const char* channel, UIChannelTiming& c) {
    if (!j.is_object()) Fail(std::string(channel) + " must be an object");
    c.enabled = j.value("enabled", true); // a channel written down is on unless it says otherwise
    c.startDelay = ReadFloat(j, "startDelay", c.startDelay, 0, kMaxSeconds);
    c.duration = ReadFloat(j, "duration", c.duration, 0, kMaxSeconds);
    c.ease = ReadName(j, "ease", EaseNames(), c.ease);
    if (j.contains("curve")) {
        for (const json& key : j.at("curve")) {
            if (!key.is_array() || key.size() != 2) Fail("curve keys must be [t, value]");
            c.customCurve.push_back({static_cast<float>(Number(key[0], "curve", -kMaxValue, kMaxValue)),
                                     static_cast<float>(Number(key[1], "curve", -kMaxValue, kMaxValue))});
        }
        // An empty list has to be refused, because ChannelProgress takes an empty curve to mean
        // that there is none and would play the ease instead.
        if (c.customCurve.empty()) Fail("curve needs at least one key");
    }
    // At least one pass and a fixed upper limit, so a preset cannot ask for an endless loop.
    c.loops = ReadWhole(j, "loops", c.loops, 1, kMaxLoops);
    c.loopType = ReadName(j, "loopType", LoopNames(), c.loopType);
    c.vibrato = ReadWhole(j, "vibrato", c.vibrato, 0, kMaxVibrato);
    c.elasticity = ReadFloat(j, "elasticity", c.elasticity, 0, 1);
}

void ReadVector(const json& j, const char* channel, UIVectorChannel& c) {
    // Goes first because it rejects anything but an object; the reads after it would find no keys
    // there and silently keep the defaults.
    ReadTiming(j, channel, c);
    c.from = ReadVec3(j, "from", c.from);
    c.to = ReadVec3(j, "to", c.to);
    c.by = ReadVec3(j, "by", c.by);
}

// Starts from a default animation and overwrites what the description mentions, so a channel that
// is not written down keeps its default state.
UIAnimation ReadAnimation(const json& j) {
    if (!j.is_object()) Fail("a preset is a JSON object");
    UIAnimation a;
    a.type = ReadName(j, "type", TypeNames(), a.type);
    if (j.contains("move")) {
        // Move is read by hand because its far end comes from a direction or a custom position,
        // not from the from and to pair that ReadVector expects.
        const json& m = j.at("move");
        ReadTiming(m, "move", a.move);
        a.move.direction = ReadName(m, "direction", DirectionNames(), a.move.direction);
        a.move.customPosition = ReadVec3(m, "customPosition", a.move.customPosition);
        a.move.by = ReadVec3(m, "by", a.move.by);
    }
    if (j.contains("rotate")) ReadVector(j.at("rotate"), "rotate", a.rotate);
    if (j.contains("scale")) ReadVector(j.at("scale"), "scale", a.scale);
    if (j.contains("fade")) {
        const json& f = j.at("fade");
        ReadTiming(f, "fade", a.fade);
        a.fade.from = ReadFloat(f, "from", a.fade.from, -kMaxValue, kMaxValue);
        a.fade.to = ReadFloat(f, "to", a.fade.to, -kMaxValue, kMaxValue);
        a.fade.by = ReadFloat(f, "by", a.fade.by, -kMaxValue, kMaxValue);
    }
    return a;
}

// The map belongs to the engine context, not to a static here, so cached presets share the
// context's lifetime.
std::map<std::string, UIAnimationData>& Cache() {
    return Context().presets;
}
} // namespace

// `out` is assigned only after the whole description has been read, so on failure it keeps its
// previous value and `error` holds the reason. On success `error` is not touched.
bool UIAnimationData::Parse(const std::string& jsonText, UIAnimation& out, std::string& error) {
    try {
        out = ReadAnimation(json::parse(jsonText));
        return true;
    } catch (const json::exception& e) {
        // Covers broken syntax as well as wrong types, such as text where "enabled" needs a
        // boolean.
        error = e.what();
    } catch (const PresetError& e) {
        error = e.what();
    }
    return false;
}

UIAnimationData UIAnimationData::FromDescription(const std::string& name, const UIAnimation& animation) {
    UIAnimationData d;
    d.name_ = name;
    // The animation is stored as a shared constant, so copies of this object can point to the same
    // description without one changing it for another.
    d.animation_ = std::make_shared<const UIAnimation>(animation);
    return d;
}

// Always gives back a usable object. A preset that is missing or malformed is logged and then
// cached as one that plays nothing, so the error appears once and not at each use.
UIAnimationData UIAnimationData::Load(const std::string& name) {
    auto it = Cache().find(name);
    if (it != Cache().end()) return it->second;
    UIAnimation animation; // disabled unless the file says otherwise
    std::string text, error;
    if (!Assets::ReadText("UIAnim/" + name, {".json"}, text)) {
        Log::Error("uianim", "preset \"" + name + "\" not found (expected assets/UIAnim/" + name +
                                 ".json); it plays nothing");
    } else if (!Parse(text, animation, error)) {
        Log::Error("uianim", "preset \"" + name + "\" is malformed: " + error + "; it plays nothing");
        animation = UIAnimation();
    }
    UIAnimationData d = FromDescription(name, animation);
    Cache()[name] = d;
    return d;
}

// Objects already handed out keep their animation through the shared pointer. The next Load of a
// name reads its file again, including names that failed before.
void UIAnimationData::ClearCache() {
    Cache().clear();
}

} // namespace eng
