#pragma once
// Orthographic 2D camera. The main camera draws the world and maps the pointer to world points
// (enabling a camera installs PointerInput's screen-to-world hook).
#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class Camera : public Component {
public:
    float orthographicSize = 5; // half the view height in world units
    Color backgroundColor = Color::Hex(0x1d2333);
    bool clearBackground = true; // fill the screen with backgroundColor before the world

    // Width / height of the screen.
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // The camera tagged "MainCamera" among the enabled ones, else the first enabled; nullptr when none.
    static Camera* main();

    // World point -> screen pixels (origin top left, y down); z is the depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixels -> world point (z = 0).
    Vec3 ScreenToWorldPoint(Vec2 screenPx) const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& entry) const override;

private:
    int passId_ = 0;
};

} // namespace eng
