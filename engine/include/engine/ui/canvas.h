#pragma once
// Root of a UI tree, drawn over the world as a screen-space overlay. Each canvas adds a draw pass at
// order 100 + sortingOrder; higher orders draw later and take pointer hits first.
#include <vector>

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/math.h"

namespace eng {

class RectTransform;

class Canvas : public Component {
public:
    using KindOwner = Canvas;
    static constexpr std::uint8_t kKind = kCanvas;
    Canvas() { MarkKind(kKind); }
    static constexpr int kBasePassOrder = 100;

    int sortingOrder() const { return sortingOrder_; }
    // Re-registers the draw pass at the new order.
    void SetSortingOrder(int order);
    // Canvas units -> pixels (from the CanvasScaler on this object; 1 without one).
    float scaleFactor() const;
    // The canvas's size in canvas units (screen size / scale factor).
    Vec2 size() const;
    // Appends this canvas's commands (what its draw pass does).
    void BuildDrawList(DrawList& out) const;

    // Enabled canvases, ascending sorting order (ties: enabling order).
    static std::vector<Canvas*> ActiveCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& entry) const override;

private:
    void Register();
    void Unregister();
    int sortingOrder_ = 0;
    int passId_ = 0;
    long long enableSerial_ = 0;
};

// Scales the canvas with the screen size: the reference resolution maps to the screen by a factor
// blended (in log space) between width-fit (match 0) and height-fit (match 1).
class CanvasScaler : public Component {
public:
    using KindOwner = CanvasScaler;
    static constexpr std::uint8_t kKind = kCanvasScaler;
    CanvasScaler() { MarkKind(kKind); }
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0; // 0 = match width, 1 = match height

    // Pixels per canvas unit for the current screen; recomputed when Screen::version() or a setting changes.
    float scaleFactor() const;
    // The factor for a given screen (pixels), same formula.
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);

    void Describe(nlohmann::json& entry) const override;

private:
    mutable unsigned seenVersion_ = 0;
    mutable Vec2 seenReference_;
    mutable float seenMatch_ = -1;
    mutable float factor_ = 1;
};

} // namespace eng
