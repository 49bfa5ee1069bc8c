#pragma once

#include "platform/ParticleSystem.hpp"
#include "platform/Vec.hpp"

#include <string>

namespace burger {

// One picture to draw, in screen pixels.
struct SpriteDraw {
    const std::string* sprite;
    Vec2 centre;
    Vec2 size;       // as drawn, after scaling
    Vec2 rasterSize; // the size the art is rendered at: as drawn, but for what animations scale
    float rotation;  // degrees, clockwise
    float opacity;
    float fill;      // part drawn from the left edge
    bool fixed;      // no animation or pulse moves or scales it: it stands where its scene puts it
};

// What the scene drawer needs of a backend's renderer.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void clear(Colour background) = 0;
    virtual void drawSprite(const SpriteDraw& draw) = 0;
    virtual void drawParticle(const std::string& shape, Vec2 centre, float size, Colour colour) = 0;
    // After the last draw of a frame.
    virtual void endFrame() {}
    // Puts on screen whatever it holds back of the draws so far (after a card's last draw).
    virtual void flush() {}
};

} // namespace burger
