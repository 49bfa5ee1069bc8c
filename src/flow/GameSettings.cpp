/*
 * Reads the settings JSON strictly, field by field, and keeps the parsed built-in text for the
 * rest of the run.
 */
#include "flow/GameSettings.hpp"

#include "platform/JsonFields.hpp"

namespace burger {

extern const char* const gameSettingsJson; // generated from assets/data/settings.json

GameSettings GameSettings::parse(const std::string& text, const std::string& where) {
    const nlohmann::json json = parseJson(text, where);
    JsonFields f(json, where);
    f.allow({"about", "parentalGate", "adVideos"});
    // Only a JSON true or false passes: 1 or "true" is reported as an error, not converted.
    const auto truth = [&f](const char* field) {
        const nlohmann::json& value = f.required(field);
        if (!value.is_boolean()) f.fail(field, "expected true or false, found " + value.dump());
        return value.get<bool>();
    };
    const bool gate = truth("parentalGate");
    return GameSettings{gate, truth("adVideos")};
}

const GameSettings& GameSettings::game() {
    // Parsed at the first call; if parse throws, the next call tries again.
    static const GameSettings settings = parse(gameSettingsJson, "assets/data/settings.json (built in)");
    return settings;
}

} // namespace burger
