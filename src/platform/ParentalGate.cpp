/*
 * Holds a web address back until the card's answer comes in through passed, wrong or refused, each
 * of which ends the wait and closes the card. The lock is only a moment in game time that locked
 * compares with now_, so no timer has to run.
 */
#include "platform/ParentalGate.hpp"

#include "platform/CardLayer.hpp"
#include "platform/Device.hpp"

#include <algorithm>

namespace burger {

ParentalGate::ParentalGate(Device& device, CardLayer& cards, const double& now)
    : device_(device), cards_(cards), now_(now) {}

void ParentalGate::open(const std::string& address) {
    if (!on_) {
        device_.openUrl(address);
        return;
    }
    if (waiting_) {
        device_.log("parental gate: an address is already waiting; " + address + " is not opened");
        return;
    }
    waiting_ = address;
    try {
        cards_.show(card);
    } catch (...) {
        waiting_.reset(); // no gate shows, so nothing waits behind it
        throw;
    }
}

void ParentalGate::passed() {
    if (locked()) {
        refused();
        return;
    }
    wrongInARow_ = 0;
    if (waiting_) {
        device_.openUrl(*waiting_);
        waiting_.reset();
    }
    cards_.close();
}

void ParentalGate::wrong() {
    // Wrong answers during a lock are not counted, so they cannot prolong it.
    if (!locked() && ++wrongInARow_ >= wrongBeforeLock) {
        wrongInARow_ = 0;
        lockedUntil_ = now_ + lockSeconds;
    }
    refused();
}

void ParentalGate::refused() {
    waiting_.reset();
    cards_.close();
}

bool ParentalGate::locked() const { return lockedUntil_ && now_ < *lockedUntil_; }

double ParentalGate::lockLeft() const {
    // Locked at 100 s, the gate opens at 160 s; at 130 s this gives 0.5.
    return locked() ? std::clamp((*lockedUntil_ - now_) / lockSeconds, 0.0, 1.0) : 0.0;
}

// n must be above zero.
int ParentalGate::roll(int n) {
    // mt19937's numbers are fixed by the standard; the library's distributions are not.
    return static_cast<int>(dice_() % static_cast<std::uint32_t>(n));
}

} // namespace burger
