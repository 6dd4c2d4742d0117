/*
 * Update emits, moves and removes particles, which live in the node's local frame, and Draw
 * converts their places to drawing coordinates. Play resets the whole run, random generator
 * included, so the same seed, settings and time steps repeat the same effect. The effect counts as
 * playing until emission has ended and the last particle is gone.
 */
#include "platform/widgets/ParticleEffect.h"

#include "platform/core/Lerp.h"
#include "platform/scene/Canvas.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace Orvane {

void ParticleEffect::Play() {
    particles_.clear();
    random_.seed(seed);
    playedFor_ = 0.0f;
    emissionDebt_ = 0.0f;
    playing_ = true;
    for (int i = 0; i < burstCount; ++i) Emit();
}

void ParticleEffect::Emit() {
    std::uniform_real_distribution<float> spread(-0.5f * spreadDegrees, 0.5f * spreadDegrees);
    // The distribution requires its upper bound not to be below its lower one, so a maxSpeed under
    // minSpeed is raised to it.
    std::uniform_real_distribution<float> speed(minSpeed, std::max(minSpeed, maxSpeed));
    float radians = (directionDegrees + spread(random_)) * std::numbers::pi_v<float> / 180.0f;
    particles_.push_back({{}, Vector2{std::cos(radians), std::sin(radians)} * speed(random_)});
}

void ParticleEffect::Update(float deltaSeconds) {
    if (playing_) {
        playedFor_ += deltaSeconds;
        // The debt carries fractions of a particle between frames: at 6 per second and steps of
        // 0.25 s, the first step owes 1.5 and emits one, the next owes 2 and emits two.
        for (emissionDebt_ += emissionRate * deltaSeconds; emissionDebt_ >= 1.0f; emissionDebt_ -= 1.0f)
            Emit();
        if (!loop && playedFor_ >= duration) playing_ = false;
    }
    for (Particle& particle : particles_) {
        particle.velocity.y += gravity * deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
        particle.age += deltaSeconds;
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
    if (!IsPlaying() && destroyWhenDone) Destroy(GetNode());
}

void ParticleEffect::Draw(Canvas& canvas, Vector2) const {
    for (const Particle& particle : particles_) {
        // A lifetime of zero would divide by zero here, so such a particle takes endColor at once.
        Color tint = Lerp(startColor, endColor, lifetime > 0.0f ? particle.age / lifetime : 1.0f);
        Vector2 center = GetNode().LocalToDrawing(particle.position);
        Rect dest{center.x - size * 0.5f, center.y - size * 0.5f, size, size};
        if (picture.empty())
            canvas.FillRoundedRect(dest, size * 0.5f, tint);
        else
            canvas.DrawPicture(picture, dest, tint);
    }
}

void ParticleEffect::Describe(nlohmann::json& state) const {
    state["playing"] = IsPlaying();
    state["particles"] = particles_.size();
}

}  // namespace Orvane
