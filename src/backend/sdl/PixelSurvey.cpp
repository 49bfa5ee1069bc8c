#include "backend/sdl/PixelSurvey.hpp"

#include <vector>

namespace burger {

namespace {

const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

bool isOpaque(Uint32 argb) { return (argb >> 24) == 0xff; }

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
    for (int y = 0; y < argb->h && (opaque || uniform); ++y) {
        const Uint32* pixels = row(argb, y);
        for (int x = 0; x < argb->w; ++x) {
            opaque = opaque && isOpaque(pixels[x]);
            uniform = uniform && pixels[x] == first;
        }
    }
    survey.opaque = opaque;
    if (uniform) {
        survey.uniform = first;
    }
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
