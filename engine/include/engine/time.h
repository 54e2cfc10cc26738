#pragma once
// Frame time. Everything advances by the step the frame loop is given; nothing here reads the
// system clock, so a test can step frames or seconds exactly.

namespace eng {

class Time {
public:
    static float deltaTime();             // scaled seconds of this frame (0 while the time scale is 0)
    static float unscaledDeltaTime();     // seconds of this frame, not scaled
    static double time();                 // scaled seconds since start
    static double unscaledTime();         // unscaled seconds since start
    static double realtimeSinceStartup(); // real seconds since start (the sum of every frame's step)
    static long long frameCount();        // frames run so far
    static float timeScale();
    static void SetTimeScale(float scale); // 1 normal, 0 frozen game time
    static int targetFrameRate();          // frame-rate cap for the window backend (default 60)
    static void SetTargetFrameRate(int fps);
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f; // longer frames are clamped (game time)
    // Unscaled seconds in which `gameSeconds` of game time pass at the current scale (infinity at 0).
    static double UnscaledSecondsFor(double gameSeconds);

    // Called by the frame loop only.
    static void Advance(double realSeconds);
};

} // namespace eng
