/*
 * Loads one sound flag from a JSON file at construction and writes it back on each setSound. The
 * constructor first clears old temporary files, then loads; with an empty folder both are skipped
 * and setSound changes memory alone. Failed reads and writes are logged, and the flag in memory
 * stays in force.
 */
#include "platform/UserSettings.hpp"

#include "platform/BoundedFile.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include <unistd.h>

namespace burger {

namespace fs = std::filesystem;

namespace {

// settings.json.N.tmp: a save's fresh file, before it is renamed.
bool temporaryOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string start = std::string(UserSettings::fileName) + ".";
    // The 4 is the length of ".tmp", so at least one character must stand between start and
    // ending: "settings.json.tmp" has 17 characters, not more than 14 + 4, and is left alone.
    return name.size() > start.size() + 4 && name.starts_with(start) && name.ends_with(".tmp");
}

} // namespace

UserSettings::UserSettings(std::string folder, Log log) : folder_(std::move(folder)), log_(std::move(log)) {
    if (!folder_.empty()) {
        removeStale();
        load();
    }
}

void UserSettings::removeStale() const {
    // What a run killed while saving left behind; younger ones may be another run's saving.
    const auto stale = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    // A folder that is missing or cannot be read sets ec, which ends the loop quietly; errors on a
    // single file go to ignored and do not stop the walk.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (temporaryOf(it->path()) && fs::is_regular_file(fs::symlink_status(it->path(), ignored)) &&
            fs::last_write_time(it->path(), ignored) < stale) {
            fs::remove(it->path(), ignored);
        }
    }
}

void UserSettings::load() {
    const fs::path path = fs::path(folder_) / fileName;
    std::optional<std::string> text;
    try {
        text = readBoundedFile(path.string(), FileKind::Settings);
    } catch (const FileRefused& e) {
        log_(std::string("settings: ") + e.what() + "; the game starts with its defaults");
        return;
    }
    if (!text) {
        return; // a first run
    }
    const std::optional<bool> sound = soundIn(*text, [&](const std::string& why) {
        log_("settings: " + path.string() + ": " + why + "; the game starts with its defaults");
    });
    if (sound) {
        sound_ = *sound;
    }
}

std::optional<bool> UserSettings::soundIn(const std::string& text, const Log& ignored) {
    // With exceptions turned off, broken text gives a discarded value, which the next test
    // catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        ignored("not a JSON object");
        return std::nullopt;
    }
    const auto v = json.find("version");
    // The type is tested before get, so 1.0 or "1" is refused just as 2 is.
    if (v == json.end() || !v->is_number_integer() || v->get<long long>() != version) {
        ignored("an unknown version (this game reads version " + std::to_string(version) + ")");
        return std::nullopt;
    }
    const auto sound = json.find("sound");
    if (sound == json.end() || !sound->is_boolean()) {
        ignored("field 'sound' needs true or false");
        return std::nullopt;
    }
    return sound->get<bool>();
}

void UserSettings::setSound(bool on) {
    sound_ = on;
    if (!folder_.empty()) {
        save();
    }
}

void UserSettings::save() {
    const fs::path path = fs::path(folder_) / fileName;
    // Its own name, so two games saving at once do not write into one file.
    const fs::path temporary =
        fs::path(folder_) / (std::string(fileName) + "." + std::to_string(std::random_device{}()) + ".tmp");
    const std::string text = nlohmann::json{{"version", version}, {"sound", sound_}}.dump() + "\n";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    bool written = false;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wb")) {
        // fflush empties the C buffer and fsync asks the system to put the data on disk, both
        // before the rename, so that the final name is not given to a file still partly in memory.
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                  fsync(fileno(file)) == 0;
        // fclose stands first so that it runs even after a failed write; the other way round, &&
        // would skip it and leak the handle.
        written = std::fclose(file) == 0 && written;
    }
    if (written) {
        fs::rename(temporary, path, ec);
        written = !ec;
    }
    if (!written) {
        fs::remove(temporary, ec);
        log_("settings: cannot keep them in " + path.string() + "; the game goes on with them until it closes");
    }
}

} // namespace burger
