/*
 * Tries out the game's art, sounds and music by really drawing and synthesising them, and gathers
 * what fails as readable messages. Each picture goes from the folder listing to a pixel size for
 * the check's screen, then through a timed rasterising; each recipe is read, parsed and
 * synthesised. What is made is thrown away, as only success, failure and drawing time count.
 * Messages come in a fixed order: pictures, then sounds, then music, each by sorted path.
 */
#include "backend/sdl/ArtCheck.hpp"

#include "backend/sdl/SpriteRaster.hpp"
#include "platform/Assets.hpp"
#include "platform/Camera.hpp"
#include "platform/GameError.hpp"
#include "platform/MusicRecipe.hpp"
#include "platform/SoundSynth.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace burger {

namespace {

// A folder that cannot be opened gives an empty list, so it adds no error of its own. The sort is
// needed because a directory is listed in no particular order.
std::vector<std::filesystem::path> filesOf(const std::string& folder, const char* extension) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // Whatever is not a plain file is listed too, for its read to refuse it by name.
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The pixels a picture is drawn at on the check's screen, as the renderer would rasterise it.
SDL_Point checkedSize(const std::map<std::string, Vec2>& drawnSizes, const std::string& sprite) {
    constexpr int side = 24; // drawn by no scene: the check is whether it draws
    const auto drawn = drawnSizes.find(sprite);
    if (drawn == drawnSizes.end()) {
        return {side, side};
    }
    Camera screen;
    screen.setViewport(checkScreenWidth, checkScreenHeight);
    const Vec2 pixels = drawn->second * screen.pixelsPerUnit();
    // Clamped while still a float, so that the rounded value fits an int and no side falls to
    // zero: 120.4 x 0.3 pixels becomes 120 x 1. 2^24 is itself exact as a float.
    constexpr float most = 1 << 24;
    return fittedRaster({static_cast<int>(std::lround(std::clamp(pixels.x, 1.0f, most))),
                         static_cast<int>(std::lround(std::clamp(pixels.y, 1.0f, most)))},
                        {checkScreenWidth, checkScreenHeight});
}

// Why a picture cannot be drawn as the scenes draw it, or empty.
std::string drawProblem(const Assets& assets, const std::filesystem::path& file, SDL_Point size) {
    std::optional<std::string> svg;
    try {
        svg = assets.read(file.string(), FileKind::Picture);
    } catch (const FileRefused& e) {
        return e.what();
    }
    if (!svg) {
        return file.string() + ": cannot be read";
    }
    // The clock covers the rasterising alone, not the read before it. It is looked at only
    // afterwards, so a slow picture is still drawn to its end.
    const auto started = std::chrono::steady_clock::now();
    const Raster raster = rasteriseSprite(*svg, SpriteKey::of(file.string(), size.x, size.y), nullptr);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    const std::string drawn = std::to_string(size.x) + " x " + std::to_string(size.y) + " pixels";
    std::string problem;
    if (!raster.surface) {
        // SDL's error text is copied here, before another SDL call can replace it.
        problem = file.string() + ": cannot be drawn at " + drawn + ": " + SDL_GetError();
    } else if (took.count() > maxDrawSeconds) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", took.count());
        problem = file.string() + ": too costly to draw: " + seconds + " s at " + drawn + ", more than the " +
                  std::to_string(std::lround(maxDrawSeconds)) + " s a picture may take";
    }
    SDL_FreeSurface(raster.surface);
    return problem;
}

} // namespace

std::vector<std::string> checkArtAndSounds(const Assets& assets, const std::map<std::string, Vec2>& drawnSizes) {
    std::vector<std::string> errors;
    for (const auto& file : filesOf(assets.root() + "/art", ".svg")) {
        // The file's name without its extension is the sprite's name: art/bun.svg is looked up as
        // "bun".
        const SDL_Point size = checkedSize(drawnSizes, file.stem().string());
        if (std::string problem = drawProblem(assets, file, size); !problem.empty()) {
            errors.push_back(std::move(problem));
        }
    }
    for (const auto& file : filesOf(assets.root() + "/sounds", ".json")) {
        // Caught file by file, so one bad recipe is noted and the next is still tried.
        try {
            const auto text = assets.read(file.string(), FileKind::Sound);
            if (!text) throw GameError(file.string() + ": cannot be read");
            synthesize(parseSoundRecipe(*text, file.string()));
        } catch (const GameError& e) {
            errors.emplace_back(e.what());
        }
    }
    for (const auto& file : filesOf(assets.root() + "/music", ".json")) {
        try {
            const auto text = assets.read(file.string(), FileKind::Music);
            if (!text) throw GameError(file.string() + ": cannot be read");
            synthesizeLoop(parseMusicRecipe(*text, file.string()));
        } catch (const GameError& e) {
            errors.emplace_back(e.what());
        }
    }
    return errors;
}

} // namespace burger
