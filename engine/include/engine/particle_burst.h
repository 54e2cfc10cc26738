#pragma once
// A burst of particles: each flies off in a random direction with a random speed, spin and lifetime,
// falls with gravity and fades and shrinks over its life. Drawn by the world renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/world_renderer.h"

namespace eng {

class ParticleBurst : public Component, public WorldDrawable {
public:
    std::shared_ptr<const Sprite> sprite; // empty = a small white disc
    int count = 24;
    float angleMin = 0, angleMax = 360;           // direction spread, degrees counter-clockwise from +x
    float speedMin = 2, speedMax = 6;             // world units per second
    float spinMin = -360, spinMax = 360;          // degrees per second
    float lifetimeMin = 0.5f, lifetimeMax = 1.2f; // seconds
    Vec2 gravity{0, -9.8f};                       // world units per second squared
    float startSize = 0.4f, endSize = 0.1f;       // world units
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool playOnEnable = false;
    bool useUnscaledTime = false; // keeps running while the game time is frozen (popups)
    // 0: draws from eng::Random. Otherwise the burst's own stream, started from this seed, so an effect
    // leaves the game's seeded draws (deals, shuffles) as they would be without it.
    std::uint32_t randomSeed = 0;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Starts a new burst at the object's position (a running one is replaced).
    void Play();
    // Removes every particle at once.
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool FrameIsIdle() const override { return particles_.empty(); }
    bool ShouldDraw() const override;
    const std::string& SortingLayer() const override { return sortingLayerName; }
    int SortingOrder() const override { return sortingOrder; }
    void AppendDraw(const WorldView& view, DrawList& out) const override;
    void Describe(nlohmann::json& entry) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, spin, age, lifetime;
    };
    std::vector<Particle> particles_;
    std::uint32_t stream_ = 0; // the own stream's state; 0 until the first burst
    float Draw(float lo, float hi);
};

} // namespace eng
