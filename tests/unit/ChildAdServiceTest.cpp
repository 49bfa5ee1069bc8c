/*
 * Checks when an ad the game asks for is really shown, using a network that takes notes and a
 * recorder that keeps the log. An ask first makes sure the network has heard the audience, then
 * hands on the request, and then either shows the ad or logs why not. The reasons to hold one back
 * are videos being off, a finger down, the minute between interstitials, a repeat within a second,
 * and another ad's card still up. In the fixture, time is the field now, which stands still until
 * a test sets it.
 */
#include "backend/headless/Recorder.hpp"
#include "platform/CardLayer.hpp"
#include "platform/ChildAdService.hpp"
#include "platform/Scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace burger {

namespace {

// What an ad network's adapter was told, in order.
class NoteTakingNetwork : public AdNetwork {
public:
    void configure(const AdAudience& a) override {
        said.push_back(std::string("configure ") + (a.childDirected ? "child" : "anyone") +
                       (a.underAgeOfConsent ? " under-age" : "") + (a.personalised ? " personalised" : " plain") +
                       " " + a.maxContentRating);
    }
    void requested(AdKind kind) override { said.push_back("requested " + std::string(Recorder::adName(kind))); }
    void show(AdKind kind) override { said.push_back("show " + std::string(Recorder::adName(kind))); }

    std::vector<std::string> said;
};

class Ads : public ::testing::Test {
protected:
    // The members are declared in the order they depend on each other, recorder first, because C++
    // builds them in that order and not in the order of this list. The clock reads now through
    // this at each call, so assigning to now is enough to move time.
    Ads() : device(recorder), ads(network, device) {
        ads.setClock([this] { return now; });
    }
    Recorder recorder;
    RecordingDevice device;
    NoteTakingNetwork network;
    ChildAdService ads;
    double now = 0;
};

TEST_F(Ads, TheNetworkIsToldTheAdsAreForAChildOnceBeforeTheFirstRequest) {
    EXPECT_TRUE(network.said.empty());
    ads.showVideos(true);
    ads.ShowVideo();
    ads.ShowRewardedVideo1();
    EXPECT_EQ(network.said, (std::vector<std::string>{"configure child under-age plain G", "requested video",
                                                      "show video", "requested rewarded1", "show rewarded1"}));
}

TEST_F(Ads, VideosAreHandedOnButShownOnlyWhereTheBuildTurnsThemOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "videos on" : "videos off");
        ads.showVideos(on);
        network.said.clear();
        // Puts the second pass more than a second after the first, so its asks are not held back
        // as repeats.
        now += 10;
        ads.ShowVideo();
        ads.ShowRewardedVideo1();
        ads.ShowRewardedVideo2();
        std::vector<std::string> expected;
        for (const char* kind : {"video", "rewarded1", "rewarded2"}) {
            expected.push_back(std::string("requested ") + kind);
            if (on) expected.push_back(std::string("show ") + kind);
        }
        // The pass with videos off comes first, and the audience is told once for each service, so
        // only that pass expects it.
        if (!on) expected.insert(expected.begin(), "configure child under-age plain G");
        EXPECT_EQ(network.said, expected);
    }
    EXPECT_EQ(recorder.logLines(), (std::vector<std::string>{"ads: video not shown, videos are off",
                                                             "ads: rewarded video 1 not shown, videos are off",
                                                             "ads: rewarded video 2 not shown, videos are off"}));
}

TEST_F(Ads, InterstitialsComeAtMostOneAMinuteEveryRequestHandedOnTheRestLogged) {
    // Game time of each request, and whether it is shown: the minute runs from the last one shown.
    const struct {
        double at;
        bool shown;
    } requests[] = {{0, true}, {10, false}, {59.9, false}, {60, true}, {61, false}, {119.5, false}, {125, true}};
    int held = 0;
    // The ask at 60 s shows at exactly a full minute, although one was refused 0.1 s earlier.
    // 119.5 s is 59.5 s after that show and refused; 125 s is 65 s after it and shown.
    for (const auto& r : requests) {
        now = r.at;
        network.said.clear();
        ads.ShowInterstitial();
        std::vector<std::string> expected{"requested interstitial"};
        if (r.shown) expected.push_back("show interstitial");
        if (r.at == 0) expected.insert(expected.begin(), "configure child under-age plain G");
        EXPECT_EQ(network.said, expected) << "at " << r.at;
        held += r.shown ? 0 : 1;
        EXPECT_EQ(recorder.logLines().size(), static_cast<std::size_t>(held)) << "at " << r.at;
    }
    EXPECT_EQ(recorder.logLines().back(), "ads: interstitial not shown, one a minute at most");
}

TEST_F(Ads, NoInterstitialWhileAFingerIsDownAndTheMinuteWaitsForOneShown) {
    bool down = true;
    ads.setFingerDown([&down] { return down; });
    ads.ShowInterstitial();
    down = false;
    now = 5;
    ads.ShowInterstitial();
    EXPECT_EQ(network.said.back(), "show interstitial") << "the one held back did not start the minute";
    EXPECT_EQ(recorder.logLines(), std::vector<std::string>{"ads: interstitial not shown, a finger is down"});
}

TEST_F(Ads, AsksOfOnePlacementWithinASecondOfEachOtherAreShownOnce) {
    ads.showVideos(true);
    // Each ask renews the second: a burst is one ask however long it lasts.
    const struct {
        double at;
        AdKind kind;
        bool shown;
    } asks[] = {{0, AdKind::Rewarded2, true},  {0.5, AdKind::Rewarded2, false}, {1.4, AdKind::Rewarded2, false},
                {1.4, AdKind::Rewarded1, true}, {2.5, AdKind::Rewarded2, true},  {2.5, AdKind::Video, true}};
    // Rewarded2 at 1.4 s is 0.9 s after the ask at 0.5 s and held back, though 1.4 s after the one
    // shown; at 2.5 s it is 1.1 s after the last ask and shows. Rewarded1 at 1.4 s has its own
    // second.
    for (const auto& a : asks) {
        now = a.at;
        network.said.clear();
        if (a.kind == AdKind::Rewarded2) ads.ShowRewardedVideo2();
        if (a.kind == AdKind::Rewarded1) ads.ShowRewardedVideo1();
        if (a.kind == AdKind::Video) ads.ShowVideo();
        EXPECT_EQ(network.said.back().starts_with("show "), a.shown) << "at " << a.at << ": " << network.said.back();
    }
    EXPECT_EQ(recorder.logLines().front(), "ads: rewarded video 2 not shown, asked again within a second");
}

TEST_F(Ads, WithDemoCardsEachAdShownPutsTheCardOverTheGameNeverTwoAtOnce) {
    CardLayer cards;
    std::vector<std::string> made;
    cards.setMaker([&made](const std::string& card) {
        made.push_back(card);
        return std::make_unique<Scene>(card);
    });
    ads.showDemoCards(cards);
    ads.showVideos(true);
    ads.ShowInterstitial();
    ads.ShowInterstitial();
    ads.ShowRewardedVideo1();
    EXPECT_EQ(made, std::vector<std::string>{"ad card"}) << "one card, and none waits behind it";
    EXPECT_EQ(recorder.logLines().back(), "ads: rewarded video 1 not shown, another ad shows");
    // With no engine to run frames, the test calls endFrame itself, since close alone leaves the
    // card up until then.
    cards.close();
    cards.endFrame();
    // Five seconds clear the one-second rule but not the minute, so the second card is asked for
    // with a rewarded video and not an interstitial.
    now = 5;
    ads.ShowRewardedVideo1();
    EXPECT_EQ(made, (std::vector<std::string>{"ad card", "ad card"})) << "once the first has gone";
}

TEST(RecordedAds, AHeadlessRunRecordsTheAudienceAsksAndShowsApart) {
    Recorder recorder;
    RecordingAdService ads(recorder);
    EXPECT_FALSE(recorder.audience().has_value());
    ads.ShowInterstitial();
    // No clock is set here; the second ask follows at once and so falls within the first one's
    // minute: two asks, one show.
    ads.ShowInterstitial();
    ASSERT_TRUE(recorder.audience().has_value());
    EXPECT_TRUE(recorder.audience()->childDirected);
    EXPECT_TRUE(recorder.audience()->underAgeOfConsent);
    EXPECT_FALSE(recorder.audience()->personalised);
    EXPECT_EQ(recorder.audience()->maxContentRating, "G");
    EXPECT_EQ(recorder.ads(AdKind::Interstitial), 2);
    EXPECT_EQ(recorder.adsShown(AdKind::Interstitial), 1);
    EXPECT_EQ(recorder.logLines(), std::vector<std::string>{"ads: interstitial not shown, one a minute at most"});
}

} // namespace

} // namespace burger
