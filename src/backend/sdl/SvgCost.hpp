#pragma once

#include <cstddef>
#include <string>

namespace burger {

// What a picture holds that its rasterising costs: every element is parsed, every shape
// filled over its area, and every path built point by point (the rasteriser's cost grows
// faster than a path's length). The game's art holds far less: its most, the menu's
// background, 1458 elements, 297 shapes, 31171 coordinates, 1168 in one path. At its
// bounds a picture of full-size translucent shapes takes about 2 s to draw at 1600 x 640.
struct SvgCost {
    std::size_t elements = 0;
    std::size_t shapes = 0;
    std::size_t coordinates = 0; // the numbers of every path's `d` and every `points`
    std::size_t longestPath = 0; // the most of them in one attribute
};

constexpr std::size_t maxSvgElements = 20000;
constexpr std::size_t maxSvgShapes = 2000;
constexpr std::size_t maxSvgCoordinates = 400000;
constexpr std::size_t maxSvgPathCoordinates = 40000;

SvgCost svgCost(const std::string& svg);

// What of `cost` passes the picture's bounds, e.g. "holds 20000 shapes, more than a picture
// may (2000)"; empty where nothing does.
std::string tooCostly(const SvgCost& cost);

} // namespace burger
