#pragma once

namespace burger {

// The ads service: fire-and-forget requests; the game never reads a result or a reward.
// The backend hands one to the engine with the other services: a real ad network's
// adapter on a phone, a stand-in that reports each request on the desktop.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowRewardedVideo1() = 0;
    virtual void ShowRewardedVideo2() = 0;
};

// The desktop stand-in: one line on standard error per request.
class ReportingAdService : public AdService {
public:
    void ShowInterstitial() override;
    void ShowVideo() override;
    void ShowRewardedVideo1() override;
    void ShowRewardedVideo2() override;
};

} // namespace burger
