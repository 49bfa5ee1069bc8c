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

} // namespace

PixelSurveyor::PixelSurveyor(const SDL_Surface* argb) : s_(argb) {
    if (s_->w <= 0 || s_->h <= 0) {
        phase_ = Phase::Done;
        return;
    }
    first_ = row(s_, 0)[0];
    left_ = s_->w;
    top_ = s_->h;
}

bool PixelSurveyor::step(int rows) {
    if (phase_ == Phase::Colours) {
        rows = colourRows(rows);
        if (y_ < s_->h && (opaque_ || uniform_ || oneShown_)) {
            return true;
        }
        settleColours();
    }
    if (phase_ == Phase::Core) {
        coreRows(rows);
        if (y_ < s_->h) {
            return true;
        }
        settleCore();
    }
    return false;
}

int PixelSurveyor::colourRows(int rows) {
    const int end = std::min(s_->h, y_ + std::max(rows, 1));
    const int from = y_;
    // Every pixel that is not clear one see-through colour, and where they lie.
    for (; y_ < end && (opaque_ || uniform_ || oneShown_); ++y_) {
        const Uint32* pixels = row(s_, y_);
        for (int x = 0; x < s_->w; ++x) {
            const Uint32 p = pixels[x];
            opaque_ = opaque_ && isOpaque(p);
            uniform_ = uniform_ && p == first_;
            if (oneShown_ && !isClear(p)) {
                shown_ = shown_.value_or(p);
                oneShown_ = p == *shown_ && !isOpaque(p);
                left_ = std::min(left_, x);
                right_ = std::max(right_, x);
                top_ = std::min(top_, y_);
                bottom_ = y_;
            }
        }
    }
    return std::max(rows, 1) - (y_ - from); // rows left of this step
}

void PixelSurveyor::settleColours() {
    survey_.opaque = opaque_;
    if (uniform_) {
        survey_.uniform = first_;
        survey_.uniformArea = {0, 0, s_->w, s_->h};
    } else if (oneShown_ && shown_) {
        const SDL_Rect area{left_, top_, right_ - left_ + 1, bottom_ - top_ + 1};
        if (fills(s_, area, *shown_)) {
            survey_.uniform = shown_;
            survey_.uniformArea = area;
        }
    }
    // Only worth it on a picture of some size that is partly see-through, where the core
    // is at least half of it.
    constexpr long long worthIt = 128 * 128;
    const long long area = static_cast<long long>(s_->w) * s_->h;
    phase_ = !opaque_ && !survey_.uniform && area >= worthIt ? Phase::Core : Phase::Done;
    y_ = 0;
    if (phase_ == Phase::Core) {
        height_.assign(static_cast<std::size_t>(s_->w) + 1, 0);
        stack_.reserve(height_.size());
    }
}

// The largest all-opaque rectangle, by the column heights of opaque runs ending at each
// row and, per row, the widest span of heights at least as tall (one stack pass a row).
void PixelSurveyor::coreRows(int rows) {
    const int end = std::min(s_->h, y_ + std::max(rows, 0));
    for (; y_ < end; ++y_) {
        const Uint32* pixels = row(s_, y_);
        for (int x = 0; x < s_->w; ++x) {
            height_[static_cast<std::size_t>(x)] = isOpaque(pixels[x]) ? height_[static_cast<std::size_t>(x)] + 1 : 0;
        }
        stack_.clear();
        for (int x = 0; x <= s_->w; ++x) {
            const int h = height_[static_cast<std::size_t>(x)]; // 0 past the last column
            while (!stack_.empty() && height_[static_cast<std::size_t>(stack_.back())] >= h) {
                const int top = height_[static_cast<std::size_t>(stack_.back())];
                stack_.pop_back();
                const int left = stack_.empty() ? 0 : stack_.back() + 1;
                const long long area = static_cast<long long>(top) * (x - left);
                if (area > bestArea_) {
                    bestArea_ = area;
                    best_ = {left, y_ - top + 1, x - left, top};
                }
            }
            stack_.push_back(x);
        }
    }
}

void PixelSurveyor::settleCore() {
    if (bestArea_ * 2 >= static_cast<long long>(s_->w) * s_->h) {
        survey_.opaqueCore = best_;
    }
    phase_ = Phase::Done;
}

PixelSurvey surveyPixels(const SDL_Surface* argb) {
    PixelSurveyor surveyor(argb);
    while (surveyor.step(argb->h)) {
    }
    return surveyor.survey();
}

} // namespace burger
