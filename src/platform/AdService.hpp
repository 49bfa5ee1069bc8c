#pragma once

namespace burger {

// The ads service as the game asks it: fire-and-forget requests; the game never reads a
// result or a reward. The game's own is a ChildAdService in front of an ad network's
// adapter; tests put their own in its place.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowRewardedVideo1() = 0;
    virtual void ShowRewardedVideo2() = 0;
};

} // namespace burger
