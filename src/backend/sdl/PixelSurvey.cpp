#include "backend/sdl/PixelSurvey.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace burger {

namespace {

const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

bool isOpaque(Uint32 argb) { return (argb >> 24) == 0xff; }
bool isClear(Uint32 argb) { return (argb >> 24) == 0; }

// Whether every pixel of `area` is `colour`.
bool fills(const SDL_Surface* s, const SDL_Rect& area, Uint32 colour) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* pixels = row(s, y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (pixels[x] != colour) return false;
        }
    }
    return true;
}

// The largest all-opaque rectangle, by the column heights of opaque runs ending at each
// row and, per row, the widest span of heights at least as tall (one stack pass a row).
SDL_Rect largestOpaqueRect(const SDL_Surface* s) {
    std::vector<int> height(static_cast<std::size_t>(s->w) + 1, 0);
    std::vector<int> stack;
    stack.reserve(height.size());
    SDL_Rect best{0, 0, 0, 0};
    long long bestArea = 0;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* pixels = row(s, y);
        for (int x = 0; x < s->w; ++x) {
            height[static_cast<std::size_t>(x)] = isOpaque(pixels[x]) ? height[static_cast<std::size_t>(x)] + 1 : 0;
        }
        stack.clear();
        for (int x = 0; x <= s->w; ++x) {
            const int h = height[static_cast<std::size_t>(x)]; // 0 past the last column
            while (!stack.empty() && height[static_cast<std::size_t>(stack.back())] >= h) {
                const int top = height[static_cast<std::size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long long area = static_cast<long long>(top) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - top + 1, x - left, top};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

} // namespace

PixelSurvey surveyPixels(const SDL_Surface* argb) {
    PixelSurvey survey;
    if (argb->w <= 0 || argb->h <= 0) {
        return survey;
    }
    const Uint32 first = row(argb, 0)[0];
    bool opaque = true;
    bool uniform = true;
    // Every pixel that is not clear one see-through colour, and where they lie.
    std::optional<Uint32> shown;
    bool oneShown = true;
    int left = argb->w, top = argb->h, right = -1, bottom = -1;
    for (int y = 0; y < argb->h && (opaque || uniform || oneShown); ++y) {
        const Uint32* pixels = row(argb, y);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 p = pixels[x];
            opaque = opaque && isOpaque(p);
            uniform = uniform && p == first;
            if (oneShown && !isClear(p)) {
                shown = shown.value_or(p);
                oneShown = p == *shown && !isOpaque(p);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    survey.opaque = opaque;
    if (uniform) {
        survey.uniform = first;
        survey.uniformArea = {0, 0, argb->w, argb->h};
    } else if (oneShown && shown) {
        const SDL_Rect area{left, top, right - left + 1, bottom - top + 1};
        if (fills(argb, area, *shown)) {
            survey.uniform = shown;
            survey.uniformArea = area;
        }
    }
    uniform = survey.uniform.has_value();
    // Only worth it on a picture of some size that is partly see-through, where the core
    // is at least half of it.
    constexpr long long worthIt = 128 * 128;
    const long long area = static_cast<long long>(argb->w) * argb->h;
    if (!opaque && !uniform && area >= worthIt) {
        const SDL_Rect core = largestOpaqueRect(argb);
        if (static_cast<long long>(core.w) * core.h * 2 >= area) {
            survey.opaqueCore = core;
        }
    }
    return survey;
}

} // namespace burger
