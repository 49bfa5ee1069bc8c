/*
 * Deals a sum, collects up to two keyed digits and reports the outcome to the shared gate, whose
 * lock decides what the card shows. The layout checks in prepare are what let the later code index
 * the entry's places without testing them. Each key or undo redraws the entry, and update swaps
 * the question for the lock's ring.
 */
#include "flow/parentalgate.hpp"

#include "flow/DigitNumber.hpp"
#include "flow/SegmentRing.hpp"
#include "platform/GameError.hpp"
#include "platform/ParentalGate.hpp"

#include <string>

namespace burger {

namespace {

constexpr std::size_t answerDigits = 2;

std::string keyOperation(int digit) { return "key" + std::to_string(digit); }

} // namespace

void parentalgate::describe(ClassBuilder<parentalgate>& c) {
    BURGER_FIELD(c, first);
    BURGER_FIELD(c, second);
    BURGER_FIELD(c, entry);
    BURGER_FIELD(c, question);
    BURGER_FIELD(c, lockout);
    BURGER_FIELD(c, ring);
    for (int digit = 0; digit <= 9; ++digit) {
        c.operation(keyOperation(digit), [digit](parentalgate& g) { g.key(digit); });
    }
    BURGER_OPERATION(c, undo);
    BURGER_OPERATION(c, enter);
    BURGER_OPERATION(c, close);
    BURGER_OPERATION(c, back);
}

void parentalgate::prepare() {
    DigitNumber::check(first, "first");
    DigitNumber::check(second, "second");
    DigitNumber::check(entry, "entry");
    require(question, FieldKind::Object, "question");
    require(lockout, FieldKind::Object, "lockout");
    SegmentRing::check(ring, "ring");
    for (int digit = 0; digit <= 9; ++digit) {
        if (!buttonRunning(keyOperation(digit))) {
            throw GameError("no key's button runs 'parentalgate." + keyOperation(digit) + "'");
        }
    }
    for (const char* op : {"undo", "enter"}) {
        if (!buttonRunning(op)) throw GameError(std::string("no key's button runs 'parentalgate.") + op + "'");
    }
}

void parentalgate::create() {
    ParentalGate& dice = gate();
    // With rolls of 0 to 37 each number is 12 to 49, so the sum is 24 to 98: two digits, as enter
    // requires.
    const int a = least + dice.roll(choices);
    const int b = least + dice.roll(choices);
    sum_ = a + b;
    DigitNumber::show(*first, a);
    DigitNumber::show(*second, b);
    keyed_.clear();
    showEntry();
    // Picks question or lockout at once, so a card opened during a lock starts on the padlock.
    update();
}

void parentalgate::update() {
    const bool locked = gate().locked();
    question->setActive(!locked);
    lockout->setActive(locked);
    if (locked) SegmentRing::show(*ring, gate().lockLeft());
}

void parentalgate::key(int digit) {
    // A third digit is dropped; undo has to make room for another.
    if (keyed_.size() < answerDigits) keyed_.push_back(digit);
    showEntry();
}

void parentalgate::undo() {
    if (!keyed_.empty()) keyed_.pop_back();
    showEntry();
}

void parentalgate::enter() {
    // Keys 4 and 7 give 47. The size test comes first, so a short entry is not indexed and counts
    // as a wrong answer.
    const bool right = keyed_.size() == answerDigits && keyed_[0] * 10 + keyed_[1] == sum_;
    right ? gate().passed() : gate().wrong();
}

void parentalgate::close() { gate().refused(); }

void parentalgate::back() { gate().refused(); }

void parentalgate::showEntry() {
    for (std::size_t place = 0; place < answerDigits; ++place) {
        const auto& digits = entry->children()[place]->children();
        for (std::size_t d = 0; d < digits.size(); ++d) {
            // A place not yet keyed shows no digit, and the size test keeps keyed_ from being read
            // past its end.
            digits[d]->setActive(place < keyed_.size() && static_cast<int>(d) == keyed_[place]);
        }
    }
}

std::vector<const SceneObject*> parentalgate::pressesFor(std::string_view answer) const {
    if (answer != "rightanswer" && answer != "wronganswer") return {};
    const int given = answer == "rightanswer" ? sum_ : (sum_ < 99 ? sum_ + 1 : sum_ - 1);
    // One undo for each digit already in, since key ignores more once two are there. With 5 keyed
    // and a sum of 61 the presses are undo, 6, 1, enter.
    std::vector<const SceneObject*> presses(keyed_.size(), buttonRunning("undo"));
    presses.push_back(buttonRunning(keyOperation(given / 10)));
    presses.push_back(buttonRunning(keyOperation(given % 10)));
    presses.push_back(buttonRunning("enter"));
    return presses;
}

} // namespace burger
