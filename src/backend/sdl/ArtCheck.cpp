/*
 * Tries out the pictures, sounds and music under the assets' root by turning each file into pixels
 * or samples and dropping the result. Three passes add to one list of messages, so a file failing
 * with a GameError does not keep later ones from being tried.
 */
#include "backend/sdl/ArtCheck.hpp"

#include "backend/sdl/SpriteRaster.hpp"
#include "platform/Assets.hpp"
#include "platform/GameError.hpp"
#include "platform/MusicRecipe.hpp"
#include "platform/SoundSynth.hpp"

#include <algorithm>
#include <filesystem>

namespace burger {

namespace {

// A folder that cannot be opened gives an empty list, as `ec` takes the error instead of an
// exception. The extension is compared with its dot, as in ".svg".
std::vector<std::filesystem::path> filesOf(const std::string& folder, const char* extension) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorted, the errors come in the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<std::string> checkArtAndSounds(const Assets& assets) {
    std::vector<std::string> errors;
    constexpr int side = 24; // small: the check is whether it draws, not how it looks
    for (const auto& file : filesOf(assets.root() + "/art", ".svg")) {
        const auto svg = assets.read(file.string());
        // An unreadable picture becomes an empty Raster, so both kinds of failure meet in the null
        // test below.
        const Raster raster = svg ? rasteriseSprite(*svg, SpriteKey::of(file.string(), side, side), nullptr) : Raster{};
        if (!raster.surface) {
            errors.push_back(file.string() + ": cannot be drawn: " + (svg ? SDL_GetError() : "cannot be read"));
        }
        SDL_FreeSurface(raster.surface);
    }
    for (const auto& file : filesOf(assets.root() + "/sounds", ".json")) {
        try {
            const auto text = assets.read(file.string());
            // Thrown to join the recipe's own errors in the catch below.
            if (!text) throw GameError(file.string() + ": cannot be read");
            synthesize(parseSoundRecipe(*text, file.string()));
        } catch (const GameError& e) {
            errors.emplace_back(e.what());
        }
    }
    for (const auto& file : filesOf(assets.root() + "/music", ".json")) {
        try {
            const auto text = assets.read(file.string());
            if (!text) throw GameError(file.string() + ": cannot be read");
            synthesizeLoop(parseMusicRecipe(*text, file.string()));
        } catch (const GameError& e) {
            errors.emplace_back(e.what());
        }
    }
    return errors;
}

} // namespace burger
