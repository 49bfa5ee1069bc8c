/*
 * Checks the built-in game settings and the strict JSON parser behind them, which takes two
 * required booleans and answers bad text with a GameError.
 */
#include "flow/GameSettings.hpp"
#include "platform/GameError.hpp"

#include <gtest/gtest.h>

namespace burger {

TEST(GameSettings, TheBuiltInSettingsHaveTheGateOnAndTheVideosOff) {
    EXPECT_TRUE(GameSettings::game().parentalGate);
    EXPECT_FALSE(GameSettings::game().adVideos);
}

TEST(GameSettings, ReadsTheGateAndRefusesBadSettingsNamingTheFileAndField) {
    // Both values are the reverse of the built-in ones, so they must come from the text; "about"
    // is allowed beside them.
    const GameSettings read =
        GameSettings::parse(R"({"about": "x", "parentalGate": false, "adVideos": true})", "s.json");
    EXPECT_FALSE(read.parentalGate);
    EXPECT_TRUE(read.adVideos);
    const struct {
        const char* json;
        const char* says;
    } bad[] = {
        {R"({})", "parentalGate"},
        {R"({"parentalGate": "yes", "adVideos": false})", "expected true or false"},
        {R"({"parentalGate": 1, "adVideos": false})", "expected true or false"},
        {R"({"parentalGate": true})", "adVideos"},
        {R"({"parentalGate": true, "adVideos": 0})", "adVideos"},
        {R"({"parentalGate": true, "adVideos": false, "gate": true})", "gate"},
        {R"({"parentalGate": true)", "s.json"},
    };
    // The search minds case, so the "gate" row is not satisfied by a message naming parentalGate.
    // The unclosed row has no field to name, only the file.
    for (const auto& b : bad) {
        try {
            GameSettings::parse(b.json, "s.json");
            ADD_FAILURE() << b.json;
        } catch (const GameError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find("s.json"), std::string::npos) << said;
            EXPECT_NE(said.find(b.says), std::string::npos) << said;
        }
    }
}

} // namespace burger
