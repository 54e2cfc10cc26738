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

    // Reference pixels (1080 x 1920, origin top left) to screen pixels.
    static Vec2 ReferenceToScreen(Vec2 reference);
    // Centre of an object on screen: its UI rectangle, or its world position through the main camera.
    static bool ScreenPositionOf(const GameObject* object, Vec2& screenPx);

    // Pointer input, applied at the start of the next frame.
    static void Press(Vec2 screenPx, int pointerId = 0);
    static void Move(Vec2 screenPx, int pointerId = 0);
    static void Release(Vec2 screenPx, int pointerId = 0);
    // Press, one frame, release, one frame.
    static void Tap(Engine& engine, Vec2 screenPx);
    // Taps the centre of the object found by name or path; false (nothing tapped) when absent or off screen.
    static bool TapObject(Engine& engine, const std::string& nameOrPath);

    // The active scene, every object (path, active, world position, what its components describe)
    // and the named values the game registered.
    static nlohmann::json Dump();
};

} // namespace eng
