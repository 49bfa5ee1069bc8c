#include "backend/sdl/KeptFrame.hpp"

#include "backend/sdl/SdlRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace burger {

namespace {

// Beyond its rectangle a draw may touch a pixel rounded to, or smoothed into.
constexpr float margin = 2.0f;
// More areas than this are drawn as the one rectangle round them all.
constexpr std::size_t mostAreas = 24;
// How far ahead a draw that differs is looked for in the other frame: one added or taken
// away does not make all after it differ.
constexpr std::size_t lookAhead = 64;

SDL_Rect around(float left, float top, float right, float bottom) {
    const int x = static_cast<int>(std::floor(left - margin)), y = static_cast<int>(std::floor(top - margin));
    return {x, y, static_cast<int>(std::ceil(right + margin)) - x, static_cast<int>(std::ceil(bottom + margin)) - y};
}

long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Joins areas that overlap or lie so close that one pass over both costs little more.
void join(std::vector<SDL_Rect>& areas) {
    if (areas.size() > mostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& r : areas) all = unionOf(all, r);
        areas = {all};
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
                const SDL_Rect u = unionOf(areas[i], areas[j]);
                if (area(u) * 4 <= (area(areas[i]) + area(areas[j])) * 5) {
                    areas[i] = u;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
}

} // namespace

KeptFrame::Keeping KeptFrame::keepingFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return Keeping::OnScreen;
    }
    return SDL_RenderTargetSupported(renderer) ? Keeping::InTexture : Keeping::Nowhere;
}

KeptFrame::KeptFrame(SDL_Renderer* renderer, Renderer& inner, Keeping keeping)
    : renderer_(renderer), inner_(inner), keeping_(keeping) {}

KeptFrame::~KeptFrame() { drop(); }

bool KeptFrame::same(const Draw& a, const Draw& b) const {
    if (a.particle != b.particle || a.name != b.name) return false;
    if (a.particle) {
        return a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.size == b.size && a.colour.r == b.colour.r &&
               a.colour.g == b.colour.g && a.colour.b == b.colour.b && a.colour.a == b.colour.a;
    }
    return SdlRenderer::drawsTheSame(a.sprite, b.sprite, screen_);
}

void KeptFrame::drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    valid_ = false;
}

void KeptFrame::clear(Colour background) {
    background_ = background;
    now_.clear();
}

void KeptFrame::drawSprite(const SpriteDraw& d) {
    Draw& draw = now_.emplace_back();
    draw.name = *d.sprite;
    draw.sprite = d;
    draw.sprite.sprite = nullptr; // pointed at the name as it is drawn: the frames' draws move
    // Turned about its centre: the rectangle round the turned one.
    const float turn = d.rotation * static_cast<float>(M_PI) / 180.0f;
    const float c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
    const float halfW = (d.size.x * c + d.size.y * s) * 0.5f, halfH = (d.size.x * s + d.size.y * c) * 0.5f;
    draw.bounds = around(d.centre.x - halfW, d.centre.y - halfH, d.centre.x + halfW, d.centre.y + halfH);
}

void KeptFrame::drawParticle(const std::string& shape, Vec2 centre, float size, Colour colour) {
    Draw& draw = now_.emplace_back();
    draw.particle = true;
    draw.name = shape;
    draw.centre = centre;
    draw.size = size;
    draw.colour = colour;
    draw.bounds = around(centre.x - size * 0.5f, centre.y - size * 0.5f, centre.x + size * 0.5f, centre.y + size * 0.5f);
}

KeptFrame::Difference KeptFrame::differenceFrom(const std::vector<Draw>& before) const {
    Difference d;
    d.come.assign(now_.size(), false);
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < now_.size()) {
        if (same(before[i], now_[j])) {
            ++i, ++j;
            continue;
        }
        std::size_t gone = 0, come = 0; // how far ahead the other frame's draw is found
        while (gone < lookAhead && i + gone < before.size() && !same(before[i + gone], now_[j])) ++gone;
        while (come < lookAhead && j + come < now_.size() && !same(now_[j + come], before[i])) ++come;
        const bool goneFound = i + gone < before.size() && gone < lookAhead;
        const bool comeFound = j + come < now_.size() && come < lookAhead;
        if (goneFound && (!comeFound || gone <= come)) {
            for (; gone > 0; --gone) d.gone.push_back(before[i++].bounds);
        } else if (comeFound) {
            for (; come > 0; --come) d.come[j++] = true;
        } else {
            d.gone.push_back(before[i++].bounds);
            d.come[j++] = true;
        }
    }
    for (; i < before.size(); ++i) d.gone.push_back(before[i].bounds);
    for (; j < now_.size(); ++j) d.come[j] = true;
    return d;
}

bool KeptFrame::fitAreas(std::vector<SDL_Rect>& areas) const {
    const SDL_Rect screen{0, 0, screen_.x, screen_.y};
    std::erase_if(areas, [&screen](SDL_Rect& r) { return !SDL_IntersectRect(&r, &screen, &r); });
    join(areas);
    return covered(areas) * 2 <= area(screen);
}

std::vector<SDL_Rect> KeptFrame::changedAreas(const std::vector<Draw>& before, Colour cleared, bool& large) const {
    large = background_.r != cleared.r || background_.g != cleared.g || background_.b != cleared.b ||
            background_.a != cleared.a;
    if (large) {
        return {};
    }
    // The draws of both frames matched in order: a pixel reached only by matched draws is
    // drawn by the same draws in the same order in both, so it is unchanged.
    Difference d = differenceFrom(before);
    std::vector<SDL_Rect> areas = std::move(d.gone);
    for (std::size_t j = 0; j < now_.size(); ++j) {
        if (d.come[j]) areas.push_back(now_[j].bounds);
    }
    large = !fitAreas(areas);
    return areas;
}

bool KeptFrame::overTexture(std::vector<SDL_Rect>& areas, std::vector<std::size_t>& onTop) const {
    if (background_.r != keptBackground_.r || background_.g != keptBackground_.g ||
        background_.b != keptBackground_.b || background_.a != keptBackground_.a) {
        return false;
    }
    const Difference d = differenceFrom(kept_);
    // A draw this frame adds is drawn over the texture, after all the rest, where every
    // draw after it that reaches into it is drawn so too, and no area redrawn reaches into
    // it: each of its pixels is then drawn by the same draws in the same order as in the
    // whole frame. Not the first draw (whether it takes the clear's place is as in a
    // whole frame), nor one covering the screen.
    const SDL_Rect screen{0, 0, screen_.x, screen_.y};
    std::vector<bool> top(now_.size(), false);
    for (std::size_t j = 1; j < now_.size(); ++j) {
        SDL_Rect shown;
        top[j] = d.come[j] && !(SDL_IntersectRect(&now_[j].bounds, &screen, &shown) && shown.w == screen.w &&
                                 shown.h == screen.h);
    }
    for (bool settled = false; !settled;) {
        // The areas as joined: what a join adds is redrawn too.
        areas = d.gone;
        for (std::size_t j = 0; j < now_.size(); ++j) {
            if (d.come[j] && !top[j]) areas.push_back(now_[j].bounds);
        }
        if (!fitAreas(areas)) return false;
        settled = true;
        for (std::size_t j = now_.size(); j-- > 1;) {
            if (!top[j]) continue;
            const SDL_Rect& b = now_[j].bounds;
            bool under = std::any_of(areas.begin(), areas.end(), [&b](const SDL_Rect& r) { return SDL_HasIntersection(&r, &b); });
            for (std::size_t k = j + 1; k < now_.size() && !under; ++k) {
                under = !top[k] && SDL_HasIntersection(&now_[k].bounds, &b);
            }
            if (under) {
                top[j] = false;
                settled = false;
            }
        }
    }
    onTop.clear();
    for (std::size_t j = 0; j < now_.size(); ++j) {
        if (top[j]) onTop.push_back(j);
    }
    return true;
}

long long KeptFrame::covered(const std::vector<SDL_Rect>& areas) {
    long long pixels = 0;
    for (const SDL_Rect& r : areas) pixels += area(r);
    return pixels;
}

void KeptFrame::drawOne(Draw& d) {
    if (d.particle) {
        inner_.drawParticle(d.name, d.centre, d.size, d.colour);
    } else {
        d.sprite.sprite = &d.name;
        inner_.drawSprite(d.sprite);
    }
}

void KeptFrame::redraw(std::vector<Draw>& draws, const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    inner_.clear(background_);
    for (std::size_t k = 0; k < draws.size(); ++k) {
        // The first draw always: whether it takes the clear's place is as in a whole frame.
        if (clip && k > 0 && !SDL_HasIntersection(&draws[k].bounds, clip)) {
            continue;
        }
        drawOne(draws[k]);
    }
    inner_.flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    redrawn_ += clip ? area(*clip) : static_cast<long long>(screen_.x) * screen_.y;
}

bool KeptFrame::texture() {
    int w = 0, h = 0;
    if (texture_ && SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h) == 0 && w == screen_.x && h == screen_.y) {
        return true;
    }
    drop();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen_.x, screen_.y);
    if (texture_) {
        // Copied to the screen pixel for pixel.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    return texture_ != nullptr;
}

void KeptFrame::finish() {
    SDL_Point screen{0, 0};
    if (SDL_GetRendererOutputSize(renderer_, &screen.x, &screen.y) != 0 || screen.x != screen_.x ||
        screen.y != screen_.y) {
        valid_ = false;
    }
    screen_ = screen;
    redrawn_ = 0;
    if (keeping_ == Keeping::OnScreen) {
        bool large = false;
        const std::vector<SDL_Rect> areas = changedAreas(last_, lastBackground_, large);
        if (large || !valid_) {
            redraw(now_, nullptr);
        } else {
            for (const SDL_Rect& r : areas) redraw(now_, &r);
        }
        valid_ = true;
    } else if (keeping_ == Keeping::InTexture) {
        showFromTexture();
    } else {
        redraw(now_, nullptr);
    }
    inner_.endFrame();
    lastBackground_ = background_;
    std::swap(last_, now_);
    now_.clear();
}

bool KeptFrame::keepInTexture() {
    if (!texture() || SDL_SetRenderTarget(renderer_, texture_) != 0) {
        return false;
    }
    // What changed since the last frame is likely to change again.
    const Difference sinceLast = differenceFrom(last_);
    kept_.clear();
    for (std::size_t j = 0; j < now_.size(); ++j) {
        if (j == 0 || !sinceLast.come[j]) kept_.push_back(now_[j]);
    }
    redraw(kept_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    keptBackground_ = background_;
    valid_ = true;
    stale_ = 0;
    return true;
}

void KeptFrame::showFromTexture() {
    // Drawing into a texture costs an OpenGL renderer on the CPU as much as a whole frame,
    // however little is drawn: the texture is drawn seldom, and each frame is the texture
    // with what differs from it drawn again over it on the screen.
    std::vector<SDL_Rect> areas;
    std::vector<std::size_t> onTop;
    bool over = valid_ && overTexture(areas, onTop);
    if (over) stale_ += covered(areas);
    bool changing = false;
    changedAreas(last_, lastBackground_, changing);
    // Where what is redrawn over the texture since it was drawn comes to a whole screen of
    // pixels, it is drawn anew, unless the frame changes much every frame: that is drawn
    // whole, straight to the screen.
    const long long screen = static_cast<long long>(screen_.x) * screen_.y;
    if ((!over || stale_ > screen) && !changing && keepInTexture()) {
        over = overTexture(areas, onTop);
    }
    if (!over) {
        redraw(now_, nullptr);
        return;
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    for (const SDL_Rect& r : areas) redraw(now_, &r);
    for (const std::size_t j : onTop) {
        drawOne(now_[j]);
        redrawn_ += area(now_[j].bounds);
    }
    inner_.flush();
}

} // namespace burger
