#pragma once
// How much the screen moves: the player's "Reduce motion", decided here and nowhere else.
//   - decorations (Tween::SetDecorative: a breathing button, a turning light, the idle hand's bob)
//     stand still where they are; one that would end (a chest's shake) is at its end at once;
//   - a show or hide preset (a popup zooming in, a button sliding in) plays as a quick fade: Calmed;
//   - a big flight (coins bursting out, a chest's light growing) takes at most kQuickSeconds: Seconds;
//   - a drift that only says "going" (a toast rising as it fades) stays put: Travel.
// Timings the game's rules wait on (a tile's flight to the bar, the waits before a win or a loss) do
// not ask, so they are the same either way.
#include "engine/uianim/ui_animation.h"

namespace eng::Motion {

constexpr float kQuickSeconds = 0.2f;

// Per engine; off until the game applies the stored setting.
void SetReduced(bool reduced);
bool Reduced();

// Process-wide, set once at start from the platform: the system asks for less motion (a browser's
// prefers-reduced-motion). The setting's default.
void SetSystemPrefersReduced(bool prefers);
bool SystemPrefersReduced();

// A big flight's length: `seconds`, or at most kQuickSeconds with motion reduced.
float Seconds(float seconds);

// A drift's distance: `units`, or none with motion reduced (what fades with it still fades).
float Travel(float units);

// A Show or Hide preset as it plays: itself, or with motion reduced no move, turn or zoom, only a fade
// (from nothing to the element's alpha, or back) of at most kQuickSeconds after the same delays.
// Punch and State presets (a button's press) are small and play as they are.
UIAnimation Calmed(const UIAnimation& a);

} // namespace eng::Motion
