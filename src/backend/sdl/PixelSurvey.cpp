#include "backend/sdl/PixelSurvey.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace burger {

namespace {

const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

bool isOpaque(Uint32 argb) { return (argb >> 24) == 0xff; }
bool isClear(Uint32 argb) { return (argb >> 24) == 0; }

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
    UniformScan scan(argb->w);
    long long opaquePixels = 0;
    for (int y = 0; y < argb->h; ++y) {
        const Uint32* pixels = row(argb, y);
        scan.addRow(pixels);
        opaquePixels += std::count_if(pixels, pixels + argb->w, [](Uint32 p) { return isOpaque(p); });
    }
    const long long area = static_cast<long long>(argb->w) * argb->h;
    survey.opaque = opaquePixels == area;
    survey.uniform = scan.uniform();
    survey.uniformArea = scan.area();
    // Only worth it on a picture of some size that is partly see-through, where the core
    // is at least half of it: so at least half of its pixels are opaque (not a flash).
    constexpr long long worthIt = 128 * 128;
    if (!survey.opaque && !survey.uniform && area >= worthIt && opaquePixels * 2 >= area) {
        const SDL_Rect core = largestOpaqueRect(argb);
        if (static_cast<long long>(core.w) * core.h * 2 >= area) {
            survey.opaqueCore = core;
        }
    }
    return survey;
}

void UniformScan::addRow(const Uint32* pixels) {
    const int y = rows_++;
    if (!stillOne()) {
        return;
    }
    const Uint32* end = pixels + width_;
    if (y == 0) first_ = pixels[0];
    all_ = all_ && std::all_of(pixels, end, [this](Uint32 p) { return p == first_; });
    if (!rectangle_) {
        return;
    }
    const auto shown = [](Uint32 p) { return !isClear(p); };
    const Uint32* left = std::find_if(pixels, end, shown);
    if (left == end) {
        passed_ = passed_ || shown_.has_value();
        return;
    }
    const Uint32* right = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(left), shown).base();
    const Uint32 colour = *left;
    const SDL_Rect run{static_cast<int>(left - pixels), y, static_cast<int>(right - left), 1};
    rectangle_ = !passed_ && !isOpaque(colour) && std::all_of(left, right, [colour](Uint32 p) { return p == colour; }) &&
                 (!shown_ || (colour == *shown_ && run.x == shownArea_.x && run.w == shownArea_.w));
    if (!shown_) {
        shown_ = colour;
        shownArea_ = run;
    } else {
        shownArea_.h = y - shownArea_.y + 1;
    }
}

std::optional<Uint32> UniformScan::uniform() const {
    if (rows_ > 0 && all_) return first_;
    if (rectangle_) return shown_;
    return std::nullopt;
}

SDL_Rect UniformScan::area() const {
    if (rows_ > 0 && all_) return {0, 0, width_, rows_};
    if (rectangle_ && shown_) return shownArea_;
    return {0, 0, 0, 0};
}

} // namespace burger
