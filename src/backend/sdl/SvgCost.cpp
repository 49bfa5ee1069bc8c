/*
 * Gauges how costly an SVG picture would be to rasterise from its text alone, without building a
 * document tree. svgCost walks from one opening tag to the next, tallying elements and shapes and
 * passing path data and point lists to numbersIn. tooCostly then holds those tallies against the
 * header's bounds and words the first one passed. Nothing is kept between calls.
 */
#include "backend/sdl/SvgCost.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace burger {

namespace {

// The cast matters: isdigit is undefined for a negative char, which a UTF-8 byte can be.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The numbers in a path's data or a list of points: "M1.5.5-2 3e2" holds four.
std::size_t numbersIn(std::string_view text) {
    std::size_t count = 0;
    bool inNumber = false, dotSeen = false, exponent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A number is counted at its first character, so "12" adds one. A point after an exponent
        // falls to the next branch instead: "3e2.5" holds two.
        if (digit(c) || (c == '.' && (!inNumber || !dotSeen) && !exponent)) {
            if (!inNumber) ++count;
            inNumber = true;
            dotSeen = dotSeen || c == '.';
        } else if (c == '.' && inNumber) {
            ++count; // a second point starts the next number
            dotSeen = true;
            exponent = false;
        } else if ((c == 'e' || c == 'E') && inNumber && !exponent) {
            exponent = true;
            // The exponent's sign is stepped over here; left to the last branch it would end the
            // number, and "1e-5" would count as two.
            if (i + 1 < text.size() && (text[i + 1] == '-' || text[i + 1] == '+')) ++i;
        } else {
            inNumber = dotSeen = exponent = false;
        }
    }
    return count;
}

bool isShape(std::string_view tag) {
    static constexpr std::array<std::string_view, 7> shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    return std::find(shapes.begin(), shapes.end(), tag) != shapes.end();
}

} // namespace

SvgCost svgCost(const std::string& svg) {
    SvgCost cost;
    const std::string_view text(svg);
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == ':')) ++end;
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        if (tag.empty()) continue; // a closing tag, a comment, a declaration
        ++cost.elements;
        if (isShape(tag)) ++cost.shapes;
        const std::size_t close = std::min(text.find('>', end), text.size());
        const std::string_view attributes = text.substr(end, close - end);
        // The leading space keeps id="..." from being taken for path data.
        for (const std::string_view name : {std::string_view(" d=\""), std::string_view(" points=\"")}) {
            for (std::size_t a = attributes.find(name); a != std::string_view::npos; a = attributes.find(name, a + 1)) {
                const std::size_t from = a + name.size();
                // A value with no closing quote is read to the end of the tag's attributes.
                const std::size_t to = std::min(attributes.find('"', from), attributes.size());
                const std::size_t n = numbersIn(attributes.substr(from, to - from));
                cost.coordinates += n;
                cost.longestPath = std::max(cost.longestPath, n);
            }
        }
        // A tag never closed has taken the rest of the text, so the next search finds nothing and
        // the loop ends.
        at = close == text.size() ? close - 1 : close;
    }
    return cost;
}

std::string tooCostly(const SvgCost& cost) {
    struct Bound {
        std::size_t value, most;
        const char* what;
    };
    const Bound bounds[] = {{cost.shapes, maxSvgShapes, "shapes"},
                            {cost.longestPath, maxSvgPathCoordinates, "coordinates in one path"},
                            {cost.coordinates, maxSvgCoordinates, "path coordinates"},
                            {cost.elements, maxSvgElements, "elements"}};
    for (const Bound& b : bounds) {
        // A value equal to its bound passes: 2000 shapes are accepted, 2001 are not.
        if (b.value > b.most) {
            return "holds " + std::to_string(b.value) + " " + b.what + ", more than a picture may (" +
                   std::to_string(b.most) + ")";
        }
    }
    return {};
}

} // namespace burger
