#pragma once

#include "platform/Vec.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace burger {

class SceneObject;

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// How a particle system emits: a burst at play, a stream while playing, or both.
struct ParticleSettings {
    std::string shape = "circle"; // a built-in shape ("circle", "star", "drop") or a sprite name
    bool looping = false;
    float duration = 1.0f;   // seconds of emission for one play
    int burst = 0;           // particles emitted at once when played
    float rate = 0;          // particles per second while emitting
    float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
    float speedMin = 80, speedMax = 200; // units per second
    float angleMin = 0, angleMax = 360;  // degrees, 0 to the right, 90 down
    float gravity = 0;                   // units per second squared, downward
    float sizeStart = 16, sizeEnd = 4;
    float spread = 0; // radius of the emission area
    std::vector<Colour> colours{Colour{}};
};

// A visible burst or stream of small shapes, simulated in world space at the object's position.
class ParticleSystem {
public:
    ParticleSystem(SceneObject& owner, ParticleSettings settings, bool playing);

    SceneObject& object() const { return owner_; }
    const ParticleSettings& settings() const { return settings_; }

    void play();
    void stop();
    // Playing from play() until stop(), or for a one-shot until its last particle has gone.
    bool isPlaying() const { return playing_; }

    void advance(double dt);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        Colour colour;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    void emit(int count);
    float random(float lo, float hi);

    SceneObject& owner_;
    ParticleSettings settings_;
    bool playing_ = false;
    bool emitting_ = false;
    double emitTime_ = 0;
    double owed_ = 0;
    std::vector<Particle> particles_;
    std::minstd_rand rng_;
};

} // namespace burger
