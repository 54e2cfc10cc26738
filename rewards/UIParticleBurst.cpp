/*
 * Throws out a set of short-lived images and moves them by hand each frame. Play creates the
 * images and records one Particle for each, Update ages, moves and fades them, and Stop destroys
 * what is left. An image and its entry in particles_ go together, so the list holds no pointer to
 * an image already given up.
 */
#include "rewards/UIParticleBurst.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/ui.h"

void UIParticleBurst::Play() {
    Stop();
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::UI::CreateElement("p", transform());
        const float size = eng::Random::Range(sizeMin, sizeMax);
        go->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {size, size});
        auto* img = go->AddComponent<eng::Image>();
        if (!sprites.empty()) img->sprite = sprites[eng::Random::Range(0, static_cast<int>(sprites.size()))];
        img->preserveAspect = true;
        // Particles fly over the popup's buttons and must not catch their taps.
        img->raycastTarget = false;
        Particle p;
        p.image = img;
        p.color = colors.empty() ? eng::Color::White()
                                 : colors[eng::Random::Range(0, static_cast<int>(colors.size()))];
        img->color = p.color;
        const float a = eng::Random::Range(angleMin, angleMax) * 3.14159265f / 180.0f;
        const float speed = eng::Random::Range(speedMin, speedMax);
        // An angle of 90 degrees gives a velocity straight up, 0 one to the right.
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        p.spin = eng::Random::Range(spinMin, spinMax);
        p.age = 0;
        p.lifetime = eng::Motion::Seconds(eng::Random::Range(lifetimeMin, lifetimeMax));
        go->transform()->SetLocalEulerAngles({0, 0, eng::Random::Range(0.0f, 360.0f)});
        particles_.push_back(p);
    }
}

void UIParticleBurst::Stop() {
    for (Particle& p : particles_)
        eng::Destroy(p.image->gameObject());
    particles_.clear();
}

// Hiding the element ends the burst, so showing it again brings back no leftover particles.
void UIParticleBurst::OnDisable() {
    Stop();
}

void UIParticleBurst::Update() {
    // Unscaled time keeps the burst moving while the game's time is slowed or stopped.
    const float dt = eng::Time::unscaledDeltaTime();
    // The loop has no step of its own: after an erase the next particle already stands at i, and p
    // no longer refers to the one removed.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            eng::Destroy(p.image->gameObject());
            particles_.erase(particles_.begin() + static_cast<long>(i));
            continue;
        }
        p.velocity.y += gravity * dt;
        auto* rect = p.image->gameObject()->GetComponent<eng::RectTransform>();
        rect->anchoredPosition = {rect->anchoredPosition.x + p.velocity.x * dt,
                                  rect->anchoredPosition.y + p.velocity.y * dt};
        eng::Transform* t = p.image->transform();
        t->SetLocalEulerAngles({0, 0, t->localEulerAngles().z + p.spin * dt});
        const float life = p.age / p.lifetime;
        eng::Color c = p.color;
        // Full opacity until 70% of the life, then a straight fade: at 85% the factor is 0.5. It
        // starts from the stored colour, so the fade does not compound from frame to frame.
        c.a *= life < 0.7f ? 1.0f : (1 - life) / 0.3f;
        p.image->color = c;
        ++i;
    }
}
