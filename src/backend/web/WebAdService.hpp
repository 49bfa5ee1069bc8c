#pragma once

#include "platform/AdService.hpp"

namespace burger {

// The page's stand-in for an ad network: one line in the browser's console per request.
class WebAdService : public AdService {
public:
    void ShowInterstitial() override;
    void ShowVideo() override;
    void ShowRewardedVideo1() override;
    void ShowRewardedVideo2() override;
};

} // namespace burger
