/*
 * Turns the settings text built into the game into a GameSettings, parsed on the first call of
 * game() and shared by reference afterwards.
 */
#include "flow/GameSettings.hpp"

#include "platform/JsonFields.hpp"

namespace burger {

extern const char* const gameSettingsJson; // generated from assets/data/settings.json

GameSettings GameSettings::parse(const std::string& text, const std::string& where) {
    const nlohmann::json json = parseJson(text, where);
    JsonFields f(json, where);
    f.allow({"about", "parentalGate"});
    const nlohmann::json& gate = f.required("parentalGate");
    // Tested before get<bool>(), so that a quoted "true" or a 1 is reported under the field's
    // name.
    if (!gate.is_boolean()) f.fail("parentalGate", "expected true or false, found " + gate.dump());
    return GameSettings{gate.get<bool>()};
}

const GameSettings& GameSettings::game() {
    static const GameSettings settings = parse(gameSettingsJson, "assets/data/settings.json (built in)");
    return settings;
}

} // namespace burger
