#pragma once

namespace burger {

// The ads service: fire-and-forget requests; the game never reads a result or a reward.
// One instance serves the whole process; a real ad network's adapter is installed in
// place of the default, which only reports each request.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowRewardedVideo1() = 0;
    virtual void ShowRewardedVideo2() = 0;

    static AdService& instance();
    // Makes `service` the process-wide instance; nullptr restores the default.
    static void install(AdService* service);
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
