/*
 * Simulates short-lived particles for one scene object. play() restarts the emission clock and
 * emits the burst; each advance() then ages and moves the living particles, drops the expired ones
 * and emits what the rate has earned. Emission and playing are tracked apart, because a one-shot
 * stops emitting before its last particles are gone.
 */
#include "platform/ParticleSystem.hpp"

#include "platform/SceneObject.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace burger {

ParticleSystem::ParticleSystem(SceneObject& owner, ParticleSettings settings, bool playing)
    : owner_(owner), settings_(std::move(settings)),
      rng_(static_cast<std::uint32_t>(std::hash<std::string>{}(owner.name()) | 1u)) {
    if (playing) {
        play();
    }
}

void ParticleSystem::play() {
    playing_ = true;
    emitting_ = true;
    emitTime_ = 0;
    owed_ = 0;
    emit(settings_.burst);
}

void ParticleSystem::stop() {
    playing_ = false;
    emitting_ = false;
}

float ParticleSystem::random(float lo, float hi) {
    return lo + (hi - lo) * std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void ParticleSystem::emit(int count) {
    const Vec3 origin = owner_.position();
    for (int i = 0; i < count; ++i) {
        const float angle = random(settings_.angleMin, settings_.angleMax) * std::numbers::pi_v<float> / 180.0f;
        const float speed = random(settings_.speedMin, settings_.speedMax);
        const float r = random(0.0f, settings_.spread);
        const float at = random(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Taking 0.001 off the size keeps the truncated index in range: three colours give a draw
        // from 0 to 2.999, so index 0, 1 or 2. The list must hold at least one colour.
        const Colour colour = settings_.colours[static_cast<std::size_t>(
            random(0.0f, static_cast<float>(settings_.colours.size()) - 0.001f))];
        particles_.push_back({{origin.x + r * std::cos(at), origin.y + r * std::sin(at)},
                              {speed * std::cos(angle), speed * std::sin(angle)},
                              0.0f,
                              random(settings_.lifetimeMin, settings_.lifetimeMax),
                              colour});
    }
}

void ParticleSystem::advance(double dt) {
    const float step = static_cast<float>(dt);
    // Living particles move before new ones are emitted, so a new particle stays at its origin
    // with age 0 until the next step.
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity.y += settings_.gravity * step;
        p.position = p.position + p.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        emitTime_ += dt;
        if (!settings_.looping && emitTime_ >= settings_.duration) {
            emitting_ = false;
        } else {
            // The fraction left over is carried to the next step: at rate 30 and steps of 0.05 s,
            // the first owes 1.5 and emits 1, the second owes 2.0 and emits 2.
            owed_ += settings_.rate * dt;
            const int count = static_cast<int>(owed_);
            owed_ -= count;
            emit(count);
            if (settings_.looping && emitTime_ >= settings_.duration) {
                // Subtracting rather than zeroing keeps the overshoot, so the loop's bursts do not
                // drift later.
                emitTime_ -= settings_.duration;
                emit(settings_.burst);
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

} // namespace burger
