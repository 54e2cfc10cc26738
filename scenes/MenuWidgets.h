#pragma once
// Pieces the menu's scenes share (1080 x 1920 reference units).
namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace MenuWidgets {
// The screen's canvas and its safe-area root, where a scene's interface goes.
eng::Transform* CanvasRoot();
// A full-screen clear image that takes every touch (a lockGroup), inactive.
eng::GameObject* LockGroup(eng::Transform* parent);
} // namespace MenuWidgets
