#include "platform/ChildAdService.hpp"

#include "platform/CardLayer.hpp"
#include "platform/Device.hpp"

namespace burger {

const AdAudience& ChildAdService::audience() {
    // "G": general audiences, the most restrictive rating ad networks offer.
    static const AdAudience childAudience{true, true, false, "G"};
    return childAudience;
}

ChildAdService::ChildAdService(AdNetwork& network, Device& device) : network_(network), device_(device) {}

void ChildAdService::request(AdKind kind) {
    if (!configured_) {
        network_.configure(audience());
        configured_ = true;
    }
    network_.requested(kind);
    const double now = now_ ? now_() : 0.0;
    const auto k = static_cast<std::size_t>(kind);
    // Each ask renews the second, so a burst of them (an item rubbed over its target) is
    // one ask: shown at most once, by the first of them that may be shown.
    if (!lastAsked_[k] || now - *lastAsked_[k] >= repeatWithin) {
        burstShown_[k] = false;
    }
    lastAsked_[k] = now;
    if (const char* why = heldBack(kind, now, burstShown_[k])) {
        device_.log(std::string("ads: ") + adWords(kind) + " not shown, " + why);
        return;
    }
    burstShown_[k] = true;
    if (kind == AdKind::Interstitial) {
        lastInterstitial_ = now;
    }
    network_.show(kind);
    if (demoCards_) {
        demoCards_->show(demoCard);
    }
}

const char* ChildAdService::heldBack(AdKind kind, double now, bool shownAlready) const {
    if (kind != AdKind::Interstitial && !videos_) {
        return "videos are off";
    }
    if (kind == AdKind::Interstitial) {
        if (fingerDown_ && fingerDown_()) {
            return "a finger is down";
        }
        if (lastInterstitial_ && now - *lastInterstitial_ < interstitialSpacing) {
            return "one a minute at most";
        }
    }
    if (shownAlready) {
        return "asked again within a second";
    }
    if (demoCards_ && demoCards_->holds(demoCard)) {
        return "another ad shows";
    }
    return nullptr;
}

} // namespace burger
