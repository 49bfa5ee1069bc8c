#include "backend/sdl/ArtCache.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace burger {

std::string ArtCache::userFolder() {
    char* base = SDL_GetPrefPath("LittleKitchen", "BurgerKitchen");
    if (!base) {
        return {};
    }
    std::string folder = std::string(base) + "art-cache";
    SDL_free(base);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string ArtCache::path(const std::string& svg, int width, int height) const {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a of the picture's text
    for (unsigned char c : svg) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char name[64];
    std::snprintf(name, sizeof name, "/%016llx-%dx%d.bmp", static_cast<unsigned long long>(hash), width, height);
    return folder_ + name;
}

SDL_Surface* ArtCache::load(const std::string& svg, int width, int height) const {
    // The rasteriser may round a size up by a pixel, so the stored picture is trusted to
    // be the one its name says; one without its see-through parts is drawn afresh.
    SDL_Surface* surface = SDL_LoadBMP(path(svg, width, height).c_str());
    if (surface && !surface->format->Amask) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void ArtCache::store(const std::string& svg, int width, int height, SDL_Surface* surface) const {
    // Written aside and renamed, so a run that stops half-way leaves no broken picture.
    const std::string target = path(svg, width, height);
    const std::string partial = target + ".part";
    if (SDL_SaveBMP(surface, partial.c_str()) == 0) {
        std::error_code ignored;
        std::filesystem::rename(partial, target, ignored);
    }
}

} // namespace burger
