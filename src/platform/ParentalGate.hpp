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
class ParentalGate {
public:
    // The card that asks the grown-up.
    static constexpr const char* card = "parental gate";

    ParentalGate(Device& device, CardLayer& cards);

    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }
    // The same seed deals the same questions: the headless runner's are fixed, so a
    // play script meets the same ones every run; the window's differ from run to run.
    void seed(std::uint32_t seed) { dice_.seed(seed); }

    // Opens the address at once with the gate off; else shows the card, the address
    // waiting. An address asked for while one waits is not opened.
    void open(const std::string& address);
    // The card's answers: the waiting address is opened, or dropped; the card goes.
    void passed();
    void refused();

    // A number from 0 to n - 1 for the card's question, the same on every platform.
    int roll(int n);

private:
    Device& device_;
    CardLayer& cards_;
    bool on_ = true;
    std::optional<std::string> waiting_;
    std::mt19937 dice_{20240601u};
};

} // namespace burger
