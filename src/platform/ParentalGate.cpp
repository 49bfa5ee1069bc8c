#include "platform/ParentalGate.hpp"

#include "platform/CardLayer.hpp"
#include "platform/Device.hpp"

namespace burger {

ParentalGate::ParentalGate(Device& device, CardLayer& cards) : device_(device), cards_(cards) {}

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
    if (waiting_) {
        device_.openUrl(*waiting_);
        waiting_.reset();
    }
    cards_.close();
}

void ParentalGate::refused() {
    waiting_.reset();
    cards_.close();
}

int ParentalGate::roll(int n) {
    // mt19937's numbers are fixed by the standard; the library's distributions are not.
    return static_cast<int>(dice_() % static_cast<std::uint32_t>(n));
}

} // namespace burger
