#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace burger {

// What a raster's pixels say about the cheapest way to draw it. SDL's software renderer
// blends a picture pixel by pixel several times slower than it copies one, or blends one
// colour over a whole picture by a single alpha.
struct PixelSurvey {
    bool opaque = false;
    // Every pixel the same colour (ARGB8888), or clear: the picture may be drawn as that colour alone.
    std::optional<Uint32> uniform;
    // The rectangle that colour fills: the whole picture, or, for a see-through colour,
    // the part of it that is not clear (a dim keeping its art's shape in a wider picture).
    SDL_Rect uniformArea{0, 0, 0, 0};
    // One colour that is see-through: drawn from a small tile of it, by one alpha.
    bool oneSeeThroughColour() const { return uniform && (*uniform >> 24) != 0xff; }
    // The largest rectangle of opaque pixels, where it is most of the picture (a panel's
    // middle): copied without blending, only the rest blended. Empty where there is none.
    SDL_Rect opaqueCore{0, 0, 0, 0};
};

// Surveys an ARGB8888 surface.
PixelSurvey surveyPixels(const SDL_Surface* argb);

// What PixelSurvey's `uniform` and `uniformArea` say of a picture read a row at a time,
// top to bottom (ARGB8888), without holding it: in bands as it is rasterised, or from its
// cache entry. One colour throughout, or one see-through colour filling a rectangle with
// every other pixel clear.
class UniformScan {
public:
    explicit UniformScan(int width) : width_(width) {}
    void addRow(const Uint32* pixels);
    // Rows that cannot be read: taken for more than one colour.
    void giveUp() { all_ = rectangle_ = false; }
    // Whether it may still be of one colour: rows after it is not need not be read.
    bool stillOne() const { return all_ || rectangle_; }
    // Once every row is read.
    std::optional<Uint32> uniform() const;
    SDL_Rect area() const;

private:
    int width_;
    int rows_ = 0;
    Uint32 first_ = 0;
    bool all_ = true;       // every pixel so far is the first
    bool rectangle_ = true; // the pixels that are not clear so far one see-through colour in a rectangle
    std::optional<Uint32> shown_;
    SDL_Rect shownArea_{0, 0, 0, 0};
    bool passed_ = false; // a clear row came after the rectangle's
};

// The survey made a few rows at a time, for work cut into short pieces: its colours
// first, then, where it is partly see-through, its opaque core.
class PixelSurveyor {
public:
    explicit PixelSurveyor(const SDL_Surface* argb);
    // Surveys about `rows` rows more; whether any is left.
    bool step(int rows);
    // Once no row is left.
    const PixelSurvey& survey() const { return survey_; }

private:
    int colourRows(int rows);
    void settleColours();
    void coreRows(int rows);
    void settleCore();

    const SDL_Surface* s_;
    enum class Phase { Colours, Core, Done } phase_ = Phase::Colours;
    int y_ = 0;
    PixelSurvey survey_;
    UniformScan scan_;
    long long opaquePixels_ = 0;
    std::vector<int> height_;
    std::vector<int> stack_;
    SDL_Rect best_{0, 0, 0, 0};
    long long bestArea_ = 0;
};

} // namespace burger
