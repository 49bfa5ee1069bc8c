#pragma once

#include "platform/AdNetwork.hpp"
#include "platform/AdService.hpp"

#include <array>
#include <functional>
#include <optional>

namespace burger {

class CardLayer;
class Device;

// The game's ad service: it takes every request the game makes, hands each on to the
// network and decides what a child is shown. Every ad is child-directed, never
// personalised and of the most restrictive rating. Videos and rewarded videos are shown
// only where the build turns them on: the game asks for them without the child choosing
// one. Interstitials, asked for at every next button, come at most one a minute of game
// time and never while a finger is down. Asks of one placement (one kind of ad, one ad
// unit) that follow each other within a second are one ask, shown at most once; and no ad is shown while
// another's card shows. What is not shown is logged. With demo cards, each ad it shows
// also puts a plain, marked placeholder card over the game, so a person can see when ads
// would appear.
class ChildAdService : public AdService {
public:
    static constexpr double interstitialSpacing = 60; // seconds of game time
    static constexpr double repeatWithin = 1;         // seconds between asks that are one ask
    static constexpr const char* demoCard = "ad card";
    static const AdAudience& audience();

    ChildAdService(AdNetwork& network, Device& device);

    // Game time, for the spacing; without it, time stands at 0.
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    // Whether a finger (or the mouse button) is down on the game now.
    void setFingerDown(std::function<bool()> down) { fingerDown_ = std::move(down); }
    // Videos and rewarded videos are shown too (off unless the build turns them on).
    void showVideos(bool on) { videos_ = on; }
    void showDemoCards(CardLayer& cards) { demoCards_ = &cards; }

    void ShowInterstitial() override { request(AdKind::Interstitial); }
    void ShowVideo() override { request(AdKind::Video); }
    void ShowRewardedVideo1() override { request(AdKind::Rewarded1); }
    void ShowRewardedVideo2() override { request(AdKind::Rewarded2); }

private:
    void request(AdKind kind);
    // Why an ad asked for now is not shown, or nothing when it is.
    const char* heldBack(AdKind kind, double now, bool shownAlready) const;

    AdNetwork& network_;
    Device& device_;
    std::function<double()> now_;
    std::function<bool()> fingerDown_;
    CardLayer* demoCards_ = nullptr;
    bool videos_ = false;
    bool configured_ = false;
    std::optional<double> lastInterstitial_;
    std::array<std::optional<double>, adKinds> lastAsked_{};
    std::array<bool, adKinds> burstShown_{}; // the ask of the latest burst has been shown
};

} // namespace burger
