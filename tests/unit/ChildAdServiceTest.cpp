/*
 * Checks the rules ChildAdService puts between the game's ad requests and an ad network: the
 * audience is told before the first request, each request is passed on, and an interstitial is
 * shown only if 60 seconds have gone by since the last one shown. A fake network writes down its
 * calls in order, a settable clock supplies the time and a Recorder catches the log lines. Further
 * tests cover the demo cards put up for shown ads and the counts a RecordingAdService leaves in
 * its Recorder.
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
    // Members are built in the order they are declared, so `ads` must stay below the network and
    // device it is given. The clock reads `now` through `this`, so a test moves time by assigning
    // `now`, without waiting.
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
    ads.ShowVideo();
    ads.ShowRewardedVideo1();
    EXPECT_EQ(network.said, (std::vector<std::string>{"configure child under-age plain G", "requested video",
                                                      "show video", "requested rewarded1", "show rewarded1"}));
}

TEST_F(Ads, InterstitialsComeAtMostOneAMinuteEveryRequestHandedOnTheRestLogged) {
    // Game time of each request, and whether it is shown: the minute runs from the last one shown.
    const struct {
        double at;
        bool shown;
    } requests[] = {{0, true}, {10, false}, {59.9, false}, {60, true}, {61, false}, {119.5, false}, {125, true}};
    int held = 0;
    // At exactly 60 the gap is enough; at 59.9 it is not. The refusals at 10 and 59.9 do not push
    // the wait back, and 119.5 is refused because only 59.5 seconds have passed since the show at
    // 60.
    for (const auto& r : requests) {
        now = r.at;
        network.said.clear();
        ads.ShowInterstitial();
        std::vector<std::string> expected{"requested interstitial"};
        if (r.shown) expected.push_back("show interstitial");
        // The audience goes to the network once, with the first request, so only this row expects
        // it.
        if (r.at == 0) expected.insert(expected.begin(), "configure child under-age plain G");
        EXPECT_EQ(network.said, expected) << "at " << r.at;
        held += r.shown ? 0 : 1;
        EXPECT_EQ(recorder.logLines().size(), static_cast<std::size_t>(held)) << "at " << r.at;
    }
    EXPECT_EQ(recorder.logLines().back(), "ads: interstitial not shown, one a minute at most");
}

TEST_F(Ads, OtherAdsAreNotSpacedAndDoNotDelayAnInterstitial) {
    ads.ShowRewardedVideo2();
    ads.ShowRewardedVideo2();
    ads.ShowVideo();
    ads.ShowInterstitial();
    int shown = 0;
    for (const std::string& s : network.said) shown += s.starts_with("show ") ? 1 : 0;
    // Two rewarded, one plain video and one interstitial, all at time 0: none is held back.
    EXPECT_EQ(shown, 4);
}

TEST_F(Ads, WithDemoCardsEachAdShownPutsTheCardOverTheGameAndOneHeldBackNone) {
    CardLayer cards;
    std::vector<std::string> made;
    // Runs when a card comes up, not when it is asked for, so `made` leaves out a card still
    // waiting.
    cards.setMaker([&made](const std::string& card) {
        made.push_back(card);
        return std::make_unique<Scene>(card);
    });
    ads.showDemoCards(cards);
    ads.ShowInterstitial();
    ads.ShowInterstitial();
    ads.ShowRewardedVideo1();
    EXPECT_EQ(made, std::vector<std::string>{"ad card"}) << "one card now, the rewarded one's waits";
    cards.close();
    // No engine runs here to end the frame, so the test does it by hand; this is the step that
    // lets the waiting card be made.
    cards.endFrame();
    EXPECT_EQ(made, (std::vector<std::string>{"ad card", "ad card"}));
}

TEST(RecordedAds, AHeadlessRunRecordsTheAudienceAsksAndShowsApart) {
    Recorder recorder;
    RecordingAdService ads(recorder);
    EXPECT_FALSE(recorder.audience().has_value());
    ads.ShowInterstitial();
    ads.ShowInterstitial();
    ASSERT_TRUE(recorder.audience().has_value());
    EXPECT_TRUE(recorder.audience()->childDirected);
    EXPECT_TRUE(recorder.audience()->underAgeOfConsent);
    EXPECT_FALSE(recorder.audience()->personalised);
    EXPECT_EQ(recorder.audience()->maxContentRating, "G");
    // A request counts even when no ad follows: the second call comes within a minute of the
    // first, so it is counted as asked for but not as shown.
    EXPECT_EQ(recorder.ads(AdKind::Interstitial), 2);
    EXPECT_EQ(recorder.adsShown(AdKind::Interstitial), 1);
    EXPECT_EQ(recorder.logLines(), std::vector<std::string>{"ads: interstitial not shown, one a minute at most"});
}

} // namespace

} // namespace burger
