#pragma once

#include "platform/ParticleSystem.hpp"
#include "platform/Vec.hpp"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace burger {

// Every JSON error, an out-of-range number (1e400) among them, becomes a GameError naming `where`.
nlohmann::json parseJson(const std::string& text, const std::string& where);

// The closed range a number read from the game's data must lie in. Every number has one,
// so no infinity, and no value that would overflow what it is turned into, gets past a reader.
struct Bounds {
    float lo, hi;
};
// Positions, angles, speeds: far beyond any 960 x 640 world, well within a float's precision.
inline constexpr Bounds anyNumber{-1e6f, 1e6f};

// Reads the fields of one JSON object strictly: an unknown field, or a field of the wrong
// type, is an error that names where it stands and which field it is.
class JsonFields {
public:
    JsonFields(const nlohmann::json& json, std::string where);

    const std::string& where() const { return where_; }
    void allow(std::initializer_list<const char*> names) const;
    bool has(const char* name) const { return json_.contains(name); }

    const nlohmann::json& required(const char* name) const;
    float number(const char* name, float fallback, Bounds bounds = anyNumber) const;
    bool boolean(const char* name, bool fallback) const;
    std::string string(const char* name, const std::string& fallback) const;
    std::string requiredString(const char* name) const;
    Vec2 pair(const char* name, Vec2 fallback, Bounds bounds = anyNumber) const;
    // [x, y] or [x, y, z]
    Vec3 position(const char* name) const;
    Colour colour(const char* name, Colour fallback) const;
    // One number of a list held in field `name`, within `bounds`.
    float element(const char* name, const nlohmann::json& value, Bounds bounds = anyNumber) const;

    [[noreturn]] void fail(const char* name, const std::string& problem) const;

private:
    const nlohmann::json& json_;
    std::string where_;
};

Colour parseColour(const std::string& text, const std::string& where);

} // namespace burger
