/*
 * Passes ad requests on to the network, holding back interstitials that come too soon after the
 * last one shown.
 */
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
    // The audience settings must reach the network before it hears of the first request.
    if (!configured_) {
        network_.configure(audience());
        configured_ = true;
    }
    network_.requested(kind);
    if (kind == AdKind::Interstitial) {
        const double now = now_ ? now_() : 0.0;
        // After one shown at 100 s, a request at 159 s is dropped and one at 160 s passes. A
        // dropped request leaves the stored time alone, so repeated asking does not lengthen the
        // wait.
        if (lastInterstitial_ && now - *lastInterstitial_ < interstitialSpacing) {
            device_.log("ads: interstitial not shown, one a minute at most");
            return;
        }
        lastInterstitial_ = now;
    }
    network_.show(kind);
    if (demoCards_) {
        demoCards_->show(demoCard);
    }
}

} // namespace burger
