/*
 * Simulates short-lived particles for a scene object, with random numbers seeded from its name so
 * that a run can be repeated. play starts emission with a burst; each advance then moves and ages
 * the living particles, removes the expired ones and emits what the rate calls for. Emission and
 * playing are separate states, since a one-shot goes on playing until its last particle has gone.
 */
#include "platform/ParticleSystem.hpp"

#include "platform/SceneObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace burger {

namespace {

// The same seed for a name on every platform (std::hash differs between standard
// libraries), so that the browser draws the bursts the native game draws.
std::uint32_t seedOf(const std::string& name) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (const char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h % 2147483646u + 1u; // within what minstd_rand takes as a seed
}

} // namespace

ParticleSystem::ParticleSystem(SceneObject& owner, ParticleSettings settings, bool playing)
    : owner_(owner), settings_(std::move(settings)), rng_(seedOf(owner.name())) {
    if (playing) {
        play();
    }
}

// Particles still alive from an earlier play are kept and fly on beside the new burst.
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
    // minstd_rand's numbers are the same everywhere; a distribution's are not.
    const auto n = static_cast<double>(rng_() - std::minstd_rand::min());
    // Rounding to float can bring u up to 1 itself, so hi is a possible result.
    const auto u = static_cast<float>(n / static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1));
    return lo + (hi - lo) * u;
}

void ParticleSystem::emit(int count) {
    const Vec3 origin = owner_.position();
    for (int i = 0; i < count; ++i) {
        // The draws stand in separate statements to fix their order; changing it would change
        // every burst.
        const float angle = random(settings_.angleMin, settings_.angleMax) * std::numbers::pi_v<float> / 180.0f;
        const float speed = random(settings_.speedMin, settings_.speedMax);
        const float r = random(0.0f, settings_.spread);
        const float at = random(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Taking off 0.001 keeps the index below the size even when the draw gives its upper end:
        // three colours reach 2.999 at most, index 2. The list must hold at least one colour.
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
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity.y += settings_.gravity * step;
        p.position = p.position + p.velocity * step;
    }
    // Removal comes before emission, so new particles are first moved and aged in the next call.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        emitTime_ += dt;
        if (!settings_.looping && emitTime_ >= settings_.duration) {
            emitting_ = false;
        } else {
            // The fraction is carried over: at 20 a second and steps of 0.125 s, 2.5 are owed, 2
            // emitted and 0.5 kept, so the next step emits 3.
            owed_ += settings_.rate * dt;
            const int count = static_cast<int>(owed_);
            owed_ -= count;
            emit(count);
            if (settings_.looping && emitTime_ >= settings_.duration) {
                // Subtracting, not zeroing, keeps the overshoot, so the bursts do not drift later
                // with each round.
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
