/*
 * Parses the link data into a StoreLinks and checks its counts and entry numbers up front, so that
 * a button press later only has to look up an address. A button number leads to an entry number,
 * and that to an address, both counted from 1.
 */
#include "flow/StoreLinks.hpp"

#include "platform/GameError.hpp"
#include "platform/JsonFields.hpp"

namespace burger {

extern const char* const storeLinksJson; // generated from assets/data/links.json

namespace {

constexpr std::size_t entryCount = 35;
// The two button counts match moreAPP::games and moreAPPs::games and have to change together with
// them. Both exceed entryCount, so some buttons share an entry.
constexpr std::size_t panelButtons = 37;
constexpr std::size_t screenButtons = 40;

// Reads one button list, whose length has to be exactly `count`.
std::vector<int> buttons(const JsonFields& f, const char* name, std::size_t count) {
    const nlohmann::json& list = f.required(name);
    if (!list.is_array() || list.size() != count) {
        f.fail(name, "expected the entries of " + std::to_string(count) + " buttons");
    }
    std::vector<int> out;
    for (const nlohmann::json& e : list) {
        // Compared before the conversion: an integer beyond an int's range must not wrap into range.
        const bool inRange = e.is_number_integer() && e.get<double>() >= 1 &&
                             e.get<double>() <= static_cast<double>(entryCount);
        if (!inRange) {
            f.fail(name, "expected entry numbers from 1 to " + std::to_string(entryCount) + ", found " + e.dump());
        }
        // From 1 to 35 by now, so the lookups' "- 1" lands on an index from 0 to 34.
        out.push_back(e.get<int>());
    }
    return out;
}

} // namespace

StoreLinks StoreLinks::parse(const std::string& text, const std::string& where) {
    const nlohmann::json json = parseJson(text, where);
    JsonFields f(json, where);
    f.allow({"about", "store", "developer", "entries", "panel", "screen"});
    // Filled by position: store and developer first, then the three lists, empty until their
    // checks below have passed.
    StoreLinks links{f.requiredString("store"), f.requiredString("developer"), {}, {}, {}};
    const nlohmann::json& entries = f.required("entries");
    if (!entries.is_array() || entries.size() != entryCount) {
        f.fail("entries", "expected " + std::to_string(entryCount) + " addresses");
    }
    for (const nlohmann::json& e : entries) {
        if (!e.is_string()) f.fail("entries", "expected address strings");
        links.entries.push_back(e.get<std::string>());
    }
    links.panel = buttons(f, "panel", panelButtons);
    links.screen = buttons(f, "screen", screenButtons);
    return links;
}

const StoreLinks& StoreLinks::game() {
    static const StoreLinks links = parse(storeLinksJson, "assets/data/links.json (built in)");
    return links;
}

} // namespace burger
