/*
 * Checks and drives numbers built from nested scene objects, where each digit is a child picture
 * switched on or off. check() throws a GameError at the first fault in that structure, and show()
 * then indexes the children without testing them, so a number has to pass check() before it is
 * shown.
 */
#include "flow/DigitNumber.hpp"

#include "platform/GameError.hpp"
#include "platform/SceneObject.hpp"

#include <string>

namespace burger {

namespace {

constexpr std::size_t places = 2;
constexpr std::size_t digits = 10;

// A digit outside 0 to 9 matches no child and would leave the place blank.
void showDigit(SceneObject& place, int digit) {
    for (std::size_t d = 0; d < digits; ++d) {
        place.children()[d]->setActive(static_cast<int>(d) == digit);
    }
}

} // namespace

void DigitNumber::check(const SceneObject* number, const char* field) {
    auto fail = [&](const std::string& problem) {
        throw GameError(std::string("field '") + field + "': " + problem);
    };
    if (!number) fail("needs a number of digit pictures, and it is not set");
    const auto& held = number->children();
    if (held.size() != places) fail("'" + number->name() + "' needs two places, the tens and the ones");
    for (const SceneObject* place : held) {
        if (place->children().size() != digits) {
            fail("'" + place->name() + "' of '" + number->name() + "' needs the ten digits 0 to 9");
        }
        for (const SceneObject* digit : place->children()) {
            if (!digit->image()) fail("digit '" + digit->name() + "' of '" + number->name() + "' has no picture");
        }
    }
}

void DigitNumber::show(SceneObject& number, int value) {
    SceneObject& tens = *number.children()[0];
    SceneObject& ones = *number.children()[1];
    const bool twoDigits = value >= 10;
    tens.setActive(twoDigits);
    // 42 gives 42 / 10 % 10 = 4 here and 42 % 10 = 2 below.
    if (twoDigits) showDigit(tens, value / 10 % 10);
    showDigit(ones, value % 10);
    // The tens stay where the scene put them; the ones stand opposite them, or alone in the middle.
    const Vec3 at = ones.localPosition();
    // Worked out from the tens, which show() never moves, so repeated calls don't drift: tens at x
    // = -30 put the ones at 30.
    ones.setLocalPosition({twoDigits ? -tens.localPosition().x : 0.0f, at.y, at.z});
}

} // namespace burger
