#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

#include <random>
#include <string>
#include <vector>

namespace Orvane {

// A small celebration effect: a burst of particles when it starts, plus a steady
// emission while it plays, each flying from the pivot in a random direction
// within `spreadDegrees` around `directionDegrees` (0 = right, 90 = up), falling
// with gravity and fading to endColor. After `duration` (unless looping) it stops
// emitting; with destroyWhenDone its node goes once the last particle is gone.
class ParticleEffect : public Cloneable<ParticleEffect> {
public:
    std::string picture;  // empty: round dots
    int burstCount = 30;
    float emissionRate = 0.0f;  // particles per second while playing
    float duration = 1.0f;
    bool loop = false;
    float lifetime = 1.2f;
    float minSpeed = 200.0f, maxSpeed = 500.0f;
    float directionDegrees = 90.0f;
    float spreadDegrees = 360.0f;
    float gravity = -600.0f;  // UI units per second squared along y
    float size = 16.0f;
    Color startColor{1.0f, 0.85f, 0.2f, 1.0f};
    Color endColor{1.0f, 0.4f, 0.2f, 0.0f};
    bool destroyWhenDone = true;
    unsigned seed = 1;

    void Play();
    bool IsPlaying() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }

    bool Draws() const override { return true; }
    void Draw(Canvas& canvas, Vector2 size) const override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Start() override { Play(); }
    void Update(float deltaSeconds) override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0.0f;
    };
    void Emit();

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float playedFor_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Orvane
