/*
 * Deals an addition puzzle and reports the outcome to the ParentalGate. prepare() checks the scene
 * objects and records the four button positions; create() relies on both when it deals the
 * numbers. The answer button stays the right one throughout, and only its place and number change.
 */
#include "flow/parentalgate.hpp"

#include "flow/DigitNumber.hpp"
#include "platform/GameError.hpp"
#include "platform/ParentalGate.hpp"

#include <algorithm>
#include <vector>

namespace burger {

namespace {

// A sum a reading grown-up adds at a glance and a small child cannot: 11 to 19 plus 3 to
// 9, the wrong answers within 5 of the right one.
constexpr int firstLeast = 11;
constexpr int firstChoices = 9;
constexpr int secondLeast = 3;
constexpr int secondChoices = 7;
constexpr int wrongReach = 5;

} // namespace

void parentalgate::describe(ClassBuilder<parentalgate>& c) {
    BURGER_FIELD(c, first);
    BURGER_FIELD(c, second);
    BURGER_FIELD(c, answer);
    BURGER_FIELD(c, wrong1);
    BURGER_FIELD(c, wrong2);
    BURGER_FIELD(c, wrong3);
    BURGER_OPERATION(c, rightanswer);
    BURGER_OPERATION(c, wronganswer);
    BURGER_OPERATION(c, close);
    BURGER_OPERATION(c, back);
}

void parentalgate::prepare() {
    DigitNumber::check(first, "first");
    DigitNumber::check(second, "second");
    const char* names[] = {"answer", "wrong1", "wrong2", "wrong3"};
    const auto held = buttons();
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (!held[i] || !held[i]->button()) {
            throw GameError(std::string("field '") + names[i] + "': needs an answer button");
        }
        // A button without children is passed on as null, which check() reports as a number not
        // set.
        DigitNumber::check(held[i]->children().empty() ? nullptr : held[i]->children().front(), names[i]);
        slots_[i] = held[i]->localPosition();
    }
    // Sorted by x, so slot 0 is the leftmost whatever order the fields come in.
    std::sort(slots_.begin(), slots_.end(), [](const Vec3& a, const Vec3& b) { return a.x < b.x; });
}

void parentalgate::create() {
    ParentalGate& dice = gate();
    const int a = firstLeast + dice.roll(firstChoices);
    const int b = secondLeast + dice.roll(secondChoices);
    const int sum = a + b;
    std::vector<int> values{sum};
    while (values.size() < slots_.size()) {
        // For a sum of 20 this is 15 plus a roll of 0 to 10, so 15 to 25.
        const int v = sum - wrongReach + dice.roll(2 * wrongReach + 1);
        // The list starts with the sum, so the duplicate test also keeps the right answer from
        // being dealt as a wrong one. The largest sum is 19 + 9 = 28, so no value passes 33 and
        // two digits are enough.
        if (v >= 1 && std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    DigitNumber::show(*first, a);
    DigitNumber::show(*second, b);
    std::size_t wrong = 1;
    const auto held = buttons();
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
        // Index 0 of buttons() is the right answer, and the wrong ones are taken in turn from 1.
        // With a sum of 20 and values 17, 20, 21, 24, the slots get wrong1, answer, wrong2,
        // wrong3.
        SceneObject& button = *held[values[slot] == sum ? 0 : wrong++];
        button.setLocalPosition(slots_[slot]);
        DigitNumber::show(*button.children().front(), values[slot]);
    }
}

void parentalgate::rightanswer() { gate().passed(); }

void parentalgate::wronganswer() { gate().refused(); }

void parentalgate::close() { gate().refused(); }

void parentalgate::back() { gate().refused(); }

} // namespace burger
