#pragma once

#include "platform/AdNetwork.hpp"
#include "platform/AdService.hpp"

#include <functional>
#include <optional>

namespace burger {

class CardLayer;
class Device;

// The game's ad service: it takes every request the game makes and decides what a
// child is shown. Every ad is child-directed, never personalised and of the most
// restrictive rating; interstitials, asked for at every next button, come at most one a
// minute of game time, and the rest are logged and not shown. With demo cards, each ad
// it shows also puts a plain, marked placeholder card over the game, so a person can see
// when ads would appear.
class ChildAdService : public AdService {
public:
    static constexpr double interstitialSpacing = 60; // seconds of game time
    static constexpr const char* demoCard = "ad card";
    static const AdAudience& audience();

    ChildAdService(AdNetwork& network, Device& device);

    // Game time, for the spacing; without it, time stands at 0.
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    void showDemoCards(CardLayer& cards) { demoCards_ = &cards; }

    void ShowInterstitial() override { request(AdKind::Interstitial); }
    void ShowVideo() override { request(AdKind::Video); }
    void ShowRewardedVideo1() override { request(AdKind::Rewarded1); }
    void ShowRewardedVideo2() override { request(AdKind::Rewarded2); }

private:
    void request(AdKind kind);

    AdNetwork& network_;
    Device& device_;
    std::function<double()> now_;
    CardLayer* demoCards_ = nullptr;
    bool configured_ = false;
    std::optional<double> lastInterstitial_;
};

} // namespace burger
