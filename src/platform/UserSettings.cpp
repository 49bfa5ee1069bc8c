/*
 * Keeps the sound choice in a small JSON file, read once at construction and written at each
 * setSound. An empty folder name skips both. Trouble with the file ends in a log line, and the
 * value in memory stays usable.
 */
#include "platform/UserSettings.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

namespace burger {

namespace fs = std::filesystem;

UserSettings::UserSettings(std::string folder, Log log) : folder_(std::move(folder)), log_(std::move(log)) {
    if (!folder_.empty()) {
        load();
    }
}

void UserSettings::load() {
    const fs::path path = fs::path(folder_) / fileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return; // a first run
    }
    auto ignored = [&](const std::string& why) {
        log_("settings: " + path.string() + ": " + why + "; the game starts with its defaults");
    };
    if (!fs::is_regular_file(path, ec)) {
        return ignored("not a file");
    }
    std::ifstream in(path, std::ios::binary);
    // One byte over the limit, so a file that is too large shows itself without being read whole.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
        return ignored("larger than " + std::to_string(maxBytes) + " bytes");
    }
    // With exceptions off, a syntax error comes back as a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return ignored("not a JSON object");
    }
    const auto v = json.find("version");
    // The type is tested before get, which would throw on a string, for instance.
    if (v == json.end() || !v->is_number_integer() || v->get<long long>() != version) {
        return ignored("an unknown version (this game reads version " + std::to_string(version) + ")");
    }
    const auto sound = json.find("sound");
    if (sound == json.end() || !sound->is_boolean()) {
        return ignored("field 'sound' needs true or false");
    }
    // Reached only after every check has passed, so a rejected file leaves the default true.
    sound_ = sound->get<bool>();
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
        // The order matters: fflush hands the buffered text to the system, and fsync then puts it
        // on disk before the rename can make it the settings file.
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                  fsync(fileno(file)) == 0;
        // fclose comes first in the condition so that the file is closed even after a failed
        // write.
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
