#pragma once
// Drives the game as a person would, for C++ tests and the script runner: taps at reference pixels
// or on named objects through the real pointer path, frame by frame, and a JSON dump of what is there.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math.h"

namespace eng {

class Engine;
class GameObject;

class Harness {
public:
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

    // Reference pixels (1080 x 1920, origin top left) to screen pixels (the surface's own pixels,
    // origin top left, y down) and back.
    static Vec2 ReferenceToScreen(Vec2 reference);
    static Vec2 ScreenToReference(Vec2 screenPx);
    static Rect ScreenToReference(Rect screenPx);
    // Centre of an object on screen: its UI rectangle, or its world position through the main camera.
    static bool ScreenPositionOf(const GameObject* object, Vec2& screenPx);
    // An object's rectangle on screen: its UI rectangle, or its world collider's bounds through the
    // main camera. False for an object with neither.
    static bool ScreenRectOf(const GameObject* object, Rect& screenPx);

    // Pointer input, applied at the start of the next frame.
    static void Press(Vec2 screenPx, int pointerId = 0);
    static void Move(Vec2 screenPx, int pointerId = 0);
    static void Release(Vec2 screenPx, int pointerId = 0);
    // Press, one frame, release, one frame.
    static void Tap(Engine& engine, Vec2 screenPx);
    // Taps the centre of the object found by name or path; false (nothing tapped) when absent or off screen.
    static bool TapObject(Engine& engine, const std::string& nameOrPath);

    // The active scene, the units, every object (path, active, world position, its place on screen
    // and in reference pixels, what its components describe) and the named values the game
    // registered. docs/client-interface.md describes every field.
    static nlohmann::json Dump();
};

} // namespace eng
