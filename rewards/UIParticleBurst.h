#pragma once
// A burst of UI particles (confetti, sparkles, coins) over a popup: each flies off from the element's
// centre with a random direction, speed and spin, falls, and fades out. Drawn by images it makes as
// its own children, so it sits in the canvas's drawing order.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class Image;
}

class UIParticleBurst : public eng::Component {
public:
    std::vector<std::string> sprites; // picked at random per particle; "" = a plain square
    std::vector<eng::Color> colors{eng::Color::White()};
    int count = 30;
    float angleMin = 0, angleMax = 360;           // degrees counter-clockwise from +x
    float speedMin = 600, speedMax = 1400;        // canvas units per second
    float spinMin = -540, spinMax = 540;          // degrees per second
    float lifetimeMin = 0.8f, lifetimeMax = 1.6f; // seconds
    float gravity = -1800;                        // canvas units per second squared (y up)
    float sizeMin = 26, sizeMax = 52;             // canvas units

    // Starts a new burst (a running one is replaced).
    void Play();
    void Stop();
    int aliveCount() const { return static_cast<int>(particles_.size()); }
    void Update() override;
    void OnDisable() override;

private:
    struct Particle {
        eng::Image* image;
        eng::Vec2 velocity;
        float spin, age, lifetime;
        eng::Color color;
    };
    std::vector<Particle> particles_;
};
