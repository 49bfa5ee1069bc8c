#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace burger {

class CardLayer;
class Device;

// Every web address the game opens passes here. With the gate on, the address waits
// behind a card that a reading grown-up passes and a small child does not; it is
// opened only when the card says the grown-up passed, exactly as it was asked for.
// Three wrong answers in a row lock the gate for a minute of game time: while locked,
// the card shows that it is shut and takes no answer.
class ParentalGate {
public:
    // The card that asks the grown-up.
    static constexpr const char* card = "parental gate";
    static constexpr int wrongBeforeLock = 3;
    static constexpr double lockSeconds = 60;

    // `now` is the game time, read whenever an answer comes or the lock is asked after.
    ParentalGate(Device& device, CardLayer& cards, const double& now);

    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }
    // The same seed deals the same questions: the headless runner's are fixed, so a
    // play script meets the same ones every run; the window's differ from run to run.
    void seed(std::uint32_t seed) { dice_.seed(seed); }

    // Opens the address at once with the gate off; else shows the card, the address
    // waiting. An address asked for while one waits is not opened.
    void open(const std::string& address);
    // The card's answers: the waiting address is opened (unless the gate is locked), or
    // dropped; the card goes. A wrong answer counts towards the lock, a right one clears
    // the count; the card closed unanswered does neither.
    void passed();
    void wrong();
    void refused();

    bool locked() const;
    // The part of the lock still to run, from 1 as it begins to 0 as it ends.
    double lockLeft() const;

    // A number from 0 to n - 1 for the card's question, the same on every platform.
    int roll(int n);

private:
    Device& device_;
    CardLayer& cards_;
    const double& now_;
    bool on_ = true;
    std::optional<std::string> waiting_;
    int wrongInARow_ = 0;
    std::optional<double> lockedUntil_;
    std::mt19937 dice_{20240601u};
};

} // namespace burger
