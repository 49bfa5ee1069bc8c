/*
 * Finds whether a picture is opaque, is one colour, or has a large opaque rectangle inside it.
 * PixelSurveyor reads the rows once for the colours, feeding each to a UniformScan, and a second
 * time for the rectangle only where the first pass shows it could pay. The work is cut into steps,
 * with y_ holding the next row of the current pass, so the survey is complete only once step()
 * returns false.
 */
#include "backend/sdl/PixelSurvey.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace burger {

namespace {

// The pitch is in bytes and may exceed the pixels' width, so the row is found before the cast.
const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

bool isOpaque(Uint32 argb) { return (argb >> 24) == 0xff; }
bool isClear(Uint32 argb) { return (argb >> 24) == 0; }

} // namespace

PixelSurveyor::PixelSurveyor(const SDL_Surface* argb) : s_(argb), scan_(argb->w) {
    if (s_->w <= 0 || s_->h <= 0) {
        phase_ = Phase::Done;
    }
}

// Rows the colour pass leaves over go to the core pass: with 100 rows, the second step(64) reads
// the last 36 and passes on 28.
bool PixelSurveyor::step(int rows) {
    if (phase_ == Phase::Colours) {
        rows = colourRows(rows);
        if (y_ < s_->h) {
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
    for (; y_ < end; ++y_) {
        const Uint32* pixels = row(s_, y_);
        scan_.addRow(pixels);
        opaquePixels_ += std::count_if(pixels, pixels + s_->w, [](Uint32 p) { return isOpaque(p); });
    }
    return std::max(rows, 1) - (y_ - from); // rows left of this step
}

void PixelSurveyor::settleColours() {
    const long long area = static_cast<long long>(s_->w) * s_->h;
    survey_.opaque = opaquePixels_ == area;
    survey_.uniform = scan_.uniform();
    survey_.uniformArea = scan_.area();
    // Only worth it on a picture of some size that is partly see-through, where the core
    // is at least half of it: so at least half of its pixels are opaque (not a flash).
    constexpr long long worthIt = 128 * 128;
    const bool worth = !survey_.opaque && !survey_.uniform && area >= worthIt && opaquePixels_ * 2 >= area;
    phase_ = worth ? Phase::Core : Phase::Done;
    // The core pass reads the picture again from the top.
    y_ = 0;
    if (worth) {
        // The extra last column stays 0, which empties the stack at the end of each row.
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
            // The stack holds columns of rising height. A column is popped at the first one no
            // taller, which ends its span on the right; the column left beneath it bounds the span
            // on the left. Heights 2, 3, 1 at x = 2 pop 3 (area 3 x 1), then 2 (area 2 x 2 = 4,
            // from column 0).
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
    // Two turns at most: the first uses all its rows on the colours, the second on the core.
    while (surveyor.step(argb->h)) {
    }
    return surveyor.survey();
}

// Two possibilities are followed side by side, all_ and rectangle_, and each can only turn false.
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
        // Clear rows above the rectangle are fine; after one below it, another row with visible
        // pixels rules the rectangle out.
        passed_ = passed_ || shown_.has_value();
        return;
    }
    const Uint32* right = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(left), shown).base();
    const Uint32 colour = *left;
    const SDL_Rect run{static_cast<int>(left - pixels), y, static_cast<int>(right - left), 1};
    // Each run must match the first in colour, left edge and width, with no clear pixel inside. An
    // opaque colour can only pass as all_.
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
    // Empty where no visible pixel was found, as with clear pixels whose hidden colours differ.
    if (rectangle_) return shown_;
    return std::nullopt;
}

// Tested in the same order as uniform(), so the rectangle belongs to the colour given there.
SDL_Rect UniformScan::area() const {
    if (rows_ > 0 && all_) return {0, 0, width_, rows_};
    if (rectangle_ && shown_) return shownArea_;
    return {0, 0, 0, 0};
}

} // namespace burger
