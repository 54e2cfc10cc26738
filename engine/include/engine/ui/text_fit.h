#pragma once
// Every label's text fits its box: drawn at its size when it fits, else smaller (down to
// kSmallestShare of it; wrapped text wraps again at the smaller size), never spilling over. Only the
// backend knows how big text draws: it lends its measure while it is open. Without one (bare engine
// tests) text is drawn at its size.
//
// The size step is the player's "Large text": every label's size times kLargeStep, then fitted.
#include <functional>

#include "engine/draw_list.h"
#include "engine/math.h"

namespace eng::TextFit {

constexpr float kSmallestShare = 0.5f;
constexpr float kLargeStep = 1.2f;

// The size in pixels of the picture a Text command draws before its textScale.
using Measure = std::function<Vec2(const DrawCommand&)>;

// Process-wide, as the backend's fonts are: the owner (a drawer) lends its measure and takes it back
// (only its own) when it closes.
void SetMeasure(const void* owner, Measure measure);
void DropMeasure(const void* owner);
bool CanMeasure();
// Zero without a measure.
Vec2 Measured(const DrawCommand& c);
// Where the command's text lands on screen: its picture, scaled and aligned in dst as the drawer does.
Rect DrawnRect(const DrawCommand& c);
// Shrinks c's font size and outline until its text fits c.dst; false when even the smallest share
// overflows (it is left at that share). True without a measure.
bool Fit(DrawCommand& c);

// Per engine: 1, or kLargeStep with large text on.
void SetSizeStep(float step);
float SizeStep();

} // namespace eng::TextFit
