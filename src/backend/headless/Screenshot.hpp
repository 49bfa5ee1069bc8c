#pragma once

#include <SDL.h>

#include "platform/ShowingHand.hpp"

#include <memory>
#include <optional>
#include <string>

namespace burger {

class Assets;
class Camera;
struct Flourishes;
struct Pulse;
class Scene;
class SdlRenderer;

// Draws the current frame in software, with the window's own draw code, into a PNG.
class Screenshot {
public:
    explicit Screenshot(const Assets& assets);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    // With a card, the card is drawn over the scene, the flourishes (the showing hand among
    // them) under the card.
    void save(const Scene& scene, const Camera& camera, const Pulse& pulse, const Flourishes& flourishes,
              const std::string& path, const Scene* card = nullptr);
    // The frame as save writes it (RGBA32), held until the next draw.
    const SDL_Surface& draw(const Scene& scene, const Camera& camera, const Pulse& pulse, const Flourishes& flourishes,
                            const Scene* card = nullptr);

private:
    const Assets& assets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

} // namespace burger
