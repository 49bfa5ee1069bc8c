/*
 * Draws a frame into a surface in memory through SDL's software renderer, and save turns that
 * surface into a PNG file. The surface, the SDL renderer on it and the SdlRenderer on top are
 * built as a chain, kept from one draw to the next and replaced together when the viewport changes
 * size.
 */
#include "backend/headless/Screenshot.hpp"

#include "backend/WrittenFile.hpp"
#include "backend/sdl/ImageLibrary.hpp"
#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Camera.hpp"
#include "platform/GameError.hpp"
#include "platform/SceneDrawer.hpp"

namespace burger {

Screenshot::Screenshot(const Assets& assets) : assets_(assets) {}

// Taken down from the top of the chain: renderer_ uses sdlRenderer_, which draws into surface_.
// Left to the member's own destructor, renderer_ would go last, after what it uses.
Screenshot::~Screenshot() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Screenshot::save(const Scene& scene, const Camera& camera, const Pulse& pulse, const Flourishes& flourishes,
                      const std::string& path, const Scene* card) {
    // The PNG is made in memory first, so a failed encoding throws before the file is written.
    draw(scene, camera, pulse, flourishes, card);
    std::string png;
    if (ImageLibrary::game().savePng(surface_, png) != 0) {
        throw GameError("screenshot: cannot make " + path + ": " + SDL_GetError());
    }
    writeWholeFile(path, png, "the screenshot");
}

// The returned surface still belongs to this object: a draw at another size frees it, as does the
// destructor.
const SDL_Surface& Screenshot::draw(const Scene& scene, const Camera& camera, const Pulse& pulse,
                                    const Flourishes& flourishes, const Scene* card) {
    const int w = camera.viewportWidth();
    const int h = camera.viewportHeight();
    if (!surface_ || surface_->w != w || surface_->h != h) {
        renderer_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        sdlRenderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        // One test covers both failures, since without a surface the renderer is null too.
        if (!sdlRenderer_) {
            throw GameError(std::string("screenshot: cannot draw in software: ") + SDL_GetError());
        }
        // SDL reads this hint when a texture is created, so it is set before the SdlRenderer
        // exists; "1" asks for linear filtering.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, assets_);
        // The window leaves such a picture out; a test run must hear of it and end as bad data.
        renderer_->reportMissesTo([](const std::string& message) { throw GameError(message); });
    }
    drawScene(scene, camera, *renderer_, pulse, flourishes);
    if (card) drawCard(*card, camera, *renderer_);
    // SDL may hold drawing commands back in a queue; presenting carries them out, so the surface
    // has the whole frame before it is returned.
    SDL_RenderPresent(sdlRenderer_);
    return *surface_;
}

} // namespace burger
