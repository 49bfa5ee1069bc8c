#pragma once

#include "platform/Renderer.hpp"

#include <SDL.h>

#include <string>
#include <vector>

namespace burger {

// A window's frame redrawn only where it changed. The draws of a frame are recorded and
// matched in order with the last frame's; only the screen areas of those that differ
// (where one was, and where it is now) are drawn again, each by every draw that reaches
// into it, clipped to it. A draw that puts the same pixels where it did before (a picture
// at rest moved by less than a pixel) is unchanged. Most of a scene stands still from one
// frame to the next, so a steady frame costs a little more than presenting one picture.
// SDL's software renderer draws into the window's own pixels, which stay between
// presents: the areas are redrawn there. Elsewhere what is presented is not kept, so the
// frame is kept in a texture of the screen's size and copied to the screen for every
// present. What moves or fades is left out of that texture and drawn over it, on its own,
// where nothing after it in the frame reaches into it. A frame that changes over half the
// screen is drawn whole, straight to it.
class KeptFrame : public Renderer {
public:
    // Where the frame is kept between presents.
    enum class Keeping { OnScreen, InTexture, Nowhere };
    // What suits `renderer`: on screen in the software renderer, in a texture where the
    // renderer draws into textures, nowhere (every frame drawn whole) otherwise.
    static Keeping keepingFor(SDL_Renderer* renderer);

    // `inner` draws what is redrawn, on `renderer`.
    KeptFrame(SDL_Renderer* renderer, Renderer& inner, Keeping keeping);
    ~KeptFrame() override;
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // Recorded, to be drawn by finish().
    void clear(Colour background) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawParticle(const std::string& shape, Vec2 centre, float size, Colour colour) override;

    // Draws what changed of the frame recorded since clear(), through the inner renderer,
    // whose frame it ends, and leaves the whole frame on the screen, to be presented.
    void finish();
    // What the screen and the kept texture hold is lost (a resize, a device reset): the
    // next frame is drawn whole.
    void drop();

    // The screen pixels redrawn in the last frame: 0 where nothing changed.
    long long redrawnPixels() const { return redrawn_; }

private:
    struct Draw {
        bool particle = false;
        std::string name; // the sprite, or the particle's shape
        SpriteDraw sprite{};
        Vec2 centre{};
        float size = 0;
        Colour colour{};
        SDL_Rect bounds{}; // every screen pixel it may touch
    };
    // Whether the two draw the same pixels: a move or a fade too small to show is none.
    bool same(const Draw& a, const Draw& b) const;
    // The draws of this frame and of `before` matched in order: which of this frame's are
    // not matched (`come`), and the bounds of those of `before` that are not.
    struct Difference {
        std::vector<bool> come;
        std::vector<SDL_Rect> gone;
    };
    Difference differenceFrom(const std::vector<Draw>& before) const;
    // The screen areas that differ between the frame of `before` over `cleared` and this
    // one; `large` where they cover over half the screen, or the clear's colour changed.
    std::vector<SDL_Rect> changedAreas(const std::vector<Draw>& before, Colour cleared, bool& large) const;
    // This frame over the texture's: the areas to redraw, and the draws it adds that are
    // drawn over all the rest (`onTop`, in order). False where it is to be drawn whole.
    bool overTexture(std::vector<SDL_Rect>& areas, std::vector<std::size_t>& onTop) const;
    // Joined, within the screen; false where they cover over half of it.
    bool fitAreas(std::vector<SDL_Rect>& areas) const;
    static long long covered(const std::vector<SDL_Rect>& areas);
    void showFromTexture();
    // The texture drawn anew with this frame, but for what changed since the last.
    bool keepInTexture();
    // Draws `draws` within `clip` (the whole screen where null) through the inner renderer.
    void redraw(std::vector<Draw>& draws, const SDL_Rect* clip);
    void drawOne(Draw& d);
    // The texture of the screen's size, made where it is not there.
    bool texture();

    SDL_Renderer* renderer_;
    Renderer& inner_;
    Keeping keeping_;
    SDL_Texture* texture_ = nullptr;
    SDL_Point screen_{0, 0};
    bool valid_ = false; // the screen holds the last frame, or the texture the frame of kept_
    Colour background_{}, lastBackground_{}, keptBackground_{};
    std::vector<Draw> now_, last_, kept_;
    long long redrawn_ = 0;
    long long stale_ = 0; // the pixels redrawn over the texture since it was drawn
};

} // namespace burger
