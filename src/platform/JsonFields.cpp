/*
 * Turns text into JSON and reads typed values out of one object, throwing a GameError that says
 * where the fault is. A caller parses the text, wraps an object in a JsonFields, names the fields
 * it allows, then reads them one by one. The readers of numbers all end in element(), which holds
 * the range check. An absent optional field gives the fallback, while a present one of the wrong
 * type, null included, is refused.
 */
#include "platform/JsonFields.hpp"

#include "platform/GameError.hpp"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace burger {

nlohmann::json parseJson(const std::string& text, const std::string& where) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw GameError(where + ": malformed JSON: " + e.what());
    }
}

namespace {

std::string shown(float v) {
    // Streamed rather than put through std::to_string, so 0.0625 reads as 0.0625 and not 0.062500.
    std::ostringstream out;
    out << v;
    return out.str();
}

} // namespace

// Keeps a reference to the JSON, not a copy, so the JSON must outlive this reader.
JsonFields::JsonFields(const nlohmann::json& json, std::string where) : json_(json), where_(std::move(where)) {
    if (!json_.is_object()) {
        throw GameError(where_ + ": expected a JSON object");
    }
}

void JsonFields::allow(std::initializer_list<const char*> names) const {
    for (const auto& item : json_.items()) {
        const std::string& key = item.key();
        const bool known = std::any_of(names.begin(), names.end(), [&key](const char* n) { return key == n; });
        if (!known) {
            throw GameError(where_ + ": unknown field '" + key + "'");
        }
    }
}

void JsonFields::fail(const char* name, const std::string& problem) const {
    throw GameError(where_ + ": field '" + name + "': " + problem);
}

const nlohmann::json& JsonFields::required(const char* name) const {
    if (!json_.contains(name)) {
        throw GameError(where_ + ": missing field '" + name + "'");
    }
    return json_.at(name);
}

float JsonFields::element(const char* name, const nlohmann::json& value, Bounds bounds) const {
    if (!value.is_number()) fail(name, "expected a number");
    // Compared as a double: a value beyond a float's range would already be infinite as one.
    const double v = value.get<double>();
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    // Both ends of the range are allowed.
    if (!(v >= bounds.lo && v <= bounds.hi)) {
        fail(name, "expected a number from " + shown(bounds.lo) + " to " + shown(bounds.hi) + ", found " +
                       value.dump());
    }
    return static_cast<float>(v);
}

float JsonFields::number(const char* name, float fallback, Bounds bounds) const {
    if (!has(name)) return fallback;
    return element(name, json_.at(name), bounds);
}

bool JsonFields::boolean(const char* name, bool fallback) const {
    if (!has(name)) return fallback;
    const auto& v = json_.at(name);
    if (!v.is_boolean()) fail(name, "expected true or false");
    return v.get<bool>();
}

std::string JsonFields::string(const char* name, const std::string& fallback) const {
    if (!has(name)) return fallback;
    const auto& v = json_.at(name);
    if (!v.is_string()) fail(name, "expected a string");
    return v.get<std::string>();
}

std::string JsonFields::requiredString(const char* name) const {
    // Throws if the field is absent, so the empty fallback below is never used; an empty string in
    // the data still passes.
    required(name);
    return string(name, "");
}

Vec2 JsonFields::pair(const char* name, Vec2 fallback, Bounds bounds) const {
    if (!has(name)) return fallback;
    const auto& v = json_.at(name);
    if (v.is_number()) {
        const float both = element(name, v, bounds);
        return {both, both};
    }
    // The size is tested before the elements are touched, as reading past the end of a const array
    // is undefined.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        fail(name, "expected [x, y]");
    }
    return {element(name, v[0], bounds), element(name, v[1], bounds)};
}

// An absent field gives a default Vec3, and a list of two gets a z of 0.
Vec3 JsonFields::position(const char* name) const {
    if (!has(name)) return {};
    const auto& v = json_.at(name);
    const bool ok = v.is_array() && (v.size() == 2 || v.size() == 3) &&
                    std::all_of(v.begin(), v.end(), [](const nlohmann::json& n) { return n.is_number(); });
    if (!ok) fail(name, "expected [x, y] or [x, y, z]");
    return {element(name, v[0]), element(name, v[1]), v.size() == 3 ? element(name, v[2]) : 0.0f};
}

Colour JsonFields::colour(const char* name, Colour fallback) const {
    if (!has(name)) return fallback;
    return parseColour(string(name, ""), where_ + ": field '" + name + "'");
}

Colour parseColour(const std::string& text, const std::string& where) {
    // The length is tested first, so text[0] exists; the digits are tested here so that std::stoi
    // below cannot throw.
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!shaped) {
        throw GameError(where + ": expected a colour like \"#ffcc00\" or \"#ffcc0080\", found \"" + text + "\"");
    }
    // Reads two hex digits from position `at`: "#ffcc00" gives 255, 204, 0 with alpha 255, and
    // "#ffcc0080" the same with alpha 128.
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : std::uint8_t{255}};
}

} // namespace burger
