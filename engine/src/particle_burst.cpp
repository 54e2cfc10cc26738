/*
 * Emits a burst of particles from the object's position. Play creates them, Update moves and ages
 * them and drops those past their lifetime, and AppendDraw turns the rest into sprite quads.
 * Random values come from Draw, either from the shared generator or from a repeatable sequence of
 * the component's own when randomSeed is set.
 */
#include "engine/particle_burst.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/time.h"
#include "sprite_quad.h"

namespace eng {
namespace {
const char* kDiscName = "eng/particle-disc";
std::string DiscTexture() {
    // The disc is generated on first use and found by name afterwards.
    if (!Sprites::FindGenerated(kDiscName))
        Sprites::CreateGenerated(kDiscName, Bitmap::Disc(32, Color::White()));
    return kDiscName;
}
Color LerpColor(Color a, Color b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t),
            Mathf::Lerp(a.a, b.a, t)};
}
} // namespace

float ParticleBurst::Draw(float lo, float hi) {
    if (randomSeed == 0) return Random::Range(lo, hi);
    // Play does not reset the stream, so a second burst continues the sequence instead of
    // repeating the first.
    if (stream_ == 0) stream_ = randomSeed;
    // xorshift32: never 0 from a non-zero state.
    stream_ ^= stream_ << 13;
    stream_ ^= stream_ >> 17;
    stream_ ^= stream_ << 5;
    // The shift leaves 24 bits, which a float holds exactly; dividing by their maximum, 16777215,
    // gives a range that includes both lo and hi.
    return lo + (hi - lo) * static_cast<float>(stream_ >> 8) / 16777215.0f;
}

void ParticleBurst::Play() {
    particles_.clear();
    Vec2 origin = transform()->position().xy();
    for (int i = 0; i < count; ++i) {
        // The order of the draws is part of what a seed means: swapping two of them changes every
        // seeded burst.
        float angle = Draw(angleMin, angleMax) * kDeg2Rad;
        float speed = Draw(speedMin, speedMax);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.rotation = Draw(0.0f, 360.0f);
        p.spin = Draw(spinMin, spinMax);
        p.age = 0;
        // The lower limit keeps the division by lifetime in AppendDraw away from zero. Reduced
        // motion shortens the life through Motion::Seconds.
        p.lifetime = std::max(0.01f, Motion::Seconds(Draw(lifetimeMin, lifetimeMax)));
        particles_.push_back(p);
    }
}

void ParticleBurst::Stop() {
    particles_.clear();
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
    Stop();
}

void ParticleBurst::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt <= 0 || particles_.empty()) return;
    for (Particle& p : particles_) {
        // Velocity changes before position, so gravity acts within the same frame: from rest, -10
        // over 0.1 s gives a velocity of -1 and a move of -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.age += dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

bool ParticleBurst::ShouldDraw() const {
    return !particles_.empty() && isActiveAndEnabled();
}

void ParticleBurst::AppendDraw(const WorldView& view, DrawList& out) const {
    std::string texture = sprite ? sprite->name : DiscTexture();
    // The longer side keeps the full size: a 64 by 32 sprite gets {1, 0.5}, so size 2 draws it 2
    // by 1.
    Vec2 aspect{1, 1};
    if (sprite && sprite->width > 0 && sprite->height > 0)
        aspect = sprite->width >= sprite->height ? Vec2{1, float(sprite->height) / sprite->width}
                                                 : Vec2{float(sprite->width) / sprite->height, 1};
    for (const Particle& p : particles_) {
        float t = Mathf::Clamp01(p.age / p.lifetime);
        float s = Mathf::Lerp(startSize, endSize, t);
        SpriteQuad q;
        q.texture = texture;
        q.worldPosition = p.position;
        q.worldSize = {s * aspect.x, s * aspect.y};
        q.rotation = p.rotation;
        q.color = LerpColor(startColor, endColor, t);
        // An invisible particle is only skipped here; it lives on until Update removes it.
        if (q.color.a <= 0) continue;
        AppendSpriteQuad(view, q, out);
    }
}

void ParticleBurst::Describe(nlohmann::json& entry) const {
    entry["particles"] = aliveCount();
    entry["particlesPlaying"] = isPlaying();
    entry["particleSortingLayer"] = sortingLayerName;
}

} // namespace eng
