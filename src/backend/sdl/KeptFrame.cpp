#include "backend/sdl/KeptFrame.hpp"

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

bool KeptFrame::Draw::operator==(const Draw& o) const {
    if (particle != o.particle || name != o.name) return false;
    if (particle) {
        return centre.x == o.centre.x && centre.y == o.centre.y && size == o.size && colour.r == o.colour.r &&
               colour.g == o.colour.g && colour.b == o.colour.b && colour.a == o.colour.a;
    }
    const SpriteDraw& a = sprite;
    const SpriteDraw& b = o.sprite;
    return a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.size.x == b.size.x && a.size.y == b.size.y &&
           a.rasterSize.x == b.rasterSize.x && a.rasterSize.y == b.rasterSize.y && a.rotation == b.rotation &&
           a.opacity == b.opacity && a.fill == b.fill && a.fixed == b.fixed;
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

std::vector<SDL_Rect> KeptFrame::changedAreas(const std::vector<Draw>& before, Colour cleared, bool& large) const {
    std::vector<SDL_Rect> areas;
    large = background_.r != cleared.r || background_.g != cleared.g || background_.b != cleared.b ||
            background_.a != cleared.a;
    if (large) {
        return areas;
    }
    // The draws of both frames matched in order: a pixel reached only by matched draws is
    // drawn by the same draws in the same order in both, so it is unchanged.
    const auto differs = [&areas](const Draw& d) { areas.push_back(d.bounds); };
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < now_.size()) {
        if (before[i] == now_[j]) {
            ++i, ++j;
            continue;
        }
        std::size_t gone = 0, come = 0; // how far ahead the other frame's draw is found
        while (gone < lookAhead && i + gone < before.size() && !(before[i + gone] == now_[j])) ++gone;
        while (come < lookAhead && j + come < now_.size() && !(now_[j + come] == before[i])) ++come;
        const bool goneFound = i + gone < before.size() && gone < lookAhead;
        const bool comeFound = j + come < now_.size() && come < lookAhead;
        if (goneFound && (!comeFound || gone <= come)) {
            for (; gone > 0; --gone) differs(before[i++]);
        } else if (comeFound) {
            for (; come > 0; --come) differs(now_[j++]);
        } else {
            differs(before[i++]);
            differs(now_[j++]);
        }
    }
    for (; i < before.size(); ++i) differs(before[i]);
    for (; j < now_.size(); ++j) differs(now_[j]);

    const SDL_Rect screen{0, 0, screen_.x, screen_.y};
    std::erase_if(areas, [&screen](SDL_Rect& r) { return !SDL_IntersectRect(&r, &screen, &r); });
    join(areas);
    large = covered(areas) * 2 > area(screen);
    return areas;
}

long long KeptFrame::covered(const std::vector<SDL_Rect>& areas) {
    long long pixels = 0;
    for (const SDL_Rect& r : areas) pixels += area(r);
    return pixels;
}

void KeptFrame::redraw(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    inner_.clear(background_);
    for (std::size_t k = 0; k < now_.size(); ++k) {
        Draw& d = now_[k];
        // The first draw always: whether it takes the clear's place is as in a whole frame.
        if (clip && k > 0 && !SDL_HasIntersection(&d.bounds, clip)) {
            continue;
        }
        if (d.particle) {
            inner_.drawParticle(d.name, d.centre, d.size, d.colour);
        } else {
            d.sprite.sprite = &d.name;
            inner_.drawSprite(d.sprite);
        }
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
            redraw(nullptr);
        } else {
            for (const SDL_Rect& r : areas) redraw(&r);
        }
        valid_ = true;
    } else if (keeping_ == Keeping::InTexture) {
        showFromTexture();
    } else {
        redraw(nullptr);
    }
    inner_.endFrame();
    lastBackground_ = background_;
    std::swap(last_, now_);
    now_.clear();
}

void KeptFrame::showFromTexture() {
    // Drawing into a texture costs an OpenGL renderer on the CPU as much as a whole frame,
    // however little is drawn: the texture is drawn seldom, and each frame is the texture
    // with what differs from it drawn again over it on the screen.
    bool large = true;
    std::vector<SDL_Rect> areas;
    if (valid_) {
        areas = changedAreas(kept_, keptBackground_, large);
    }
    bool changing = false;
    const std::vector<SDL_Rect> sinceLast = changedAreas(last_, lastBackground_, changing);
    // A frame that has come far from the texture's (by more than a quarter of the screen
    // beyond what changes from frame to frame) is kept anew, unless it changes much every
    // frame: that is drawn whole, straight to the screen.
    const long long quarter = static_cast<long long>(screen_.x) * screen_.y / 4;
    const bool far = large || covered(areas) > covered(sinceLast) + quarter;
    if (far && !changing && texture() && SDL_SetRenderTarget(renderer_, texture_) == 0) {
        redraw(nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        kept_ = now_;
        keptBackground_ = background_;
        valid_ = true;
        areas.clear();
        large = false;
    }
    if (large) {
        redraw(nullptr);
        return;
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    for (const SDL_Rect& r : areas) redraw(&r);
}

} // namespace burger
