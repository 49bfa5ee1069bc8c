/*
 * Checks that the built-in settings have the gate on and that parsing is strict: a missing,
 * mistyped or unknown field, or broken JSON, raises a GameError that names the source.
 */
#include "flow/GameSettings.hpp"
#include "platform/GameError.hpp"

#include <gtest/gtest.h>

namespace burger {

TEST(GameSettings, TheBuiltInSettingsHaveTheGateOn) { EXPECT_TRUE(GameSettings::game().parentalGate); }

TEST(GameSettings, ReadsTheGateAndRefusesBadSettingsNamingTheFileAndField) {
    EXPECT_FALSE(GameSettings::parse(R"({"about": "x", "parentalGate": false})", "s.json").parentalGate);
    const struct {
        const char* json;
        // Text the message must contain besides the file name. For the unclosed JSON this is the
        // file name again, so no parser wording is fixed.
        const char* says;
    } bad[] = {
        {R"({})", "parentalGate"},
        {R"({"parentalGate": "yes"})", "expected true or false"},
        {R"({"parentalGate": 1})", "expected true or false"},
        {R"({"parentalGate": true, "gate": true})", "gate"},
        {R"({"parentalGate": true)", "s.json"},
    };
    for (const auto& b : bad) {
        try {
            GameSettings::parse(b.json, "s.json");
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << b.json;
        } catch (const GameError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find("s.json"), std::string::npos) << said;
            EXPECT_NE(said.find(b.says), std::string::npos) << said;
        }
    }
}

} // namespace burger
