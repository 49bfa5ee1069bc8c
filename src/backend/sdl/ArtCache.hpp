#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace burger {

// Pictures already rasterised at a given size, kept between runs in the user's own
// folder for the game, so that a start after the first one only reads them back.
// Each file is named by the picture's text and size, so changed art is drawn afresh;
// what a file holds is checked against its name, as anything may have replaced it.
class ArtCache {
public:
    // Pictures wider or taller than this are neither stored nor looked for.
    static constexpr int maxSide = 4096;
    // A whole game's art at 1920 x 1080, screen-sized backgrounds and all.
    static constexpr std::uintmax_t defaultLimit = 256u << 20;

    // Removes what earlier runs left half-written and trims the folder to `limitBytes`.
    explicit ArtCache(std::string folder, std::uintmax_t limitBytes = defaultLimit);

    // The folder SDL gives the game for its own files, or none when that is not
    // clearly the user's own (an empty or relative base, or the filesystem's root).
    static std::string userFolder();

    // The cached picture, or nullptr. The caller owns the surface.
    SDL_Surface* load(const std::string& svg, int width, int height) const;
    void store(const std::string& svg, int width, int height, SDL_Surface* surface) const;

    // An entry written a band of rows at a time, top to bottom, so that a picture need not
    // be held whole to be stored: `pixelsW` x `pixelsH` pixels in all. It takes its place
    // in the cache only when finished; what is left unfinished leaves nothing behind.
    class Entry {
    public:
        Entry(const ArtCache& cache, const std::string& svg, int width, int height, int pixelsW, int pixelsH);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        // Appends the rows of `band` (32 bits a pixel, in any order; as wide as the entry).
        bool add(SDL_Surface* band);
        // Whether every row came and the entry is now in the cache.
        bool finish();

    private:
        const ArtCache& cache_;
        std::string target_, temporary_;
        int fd_ = -1;
        int pixelsW_, pixelsH_, rows_ = 0;
        std::uint64_t hash_, checksum_;
        int width_, height_;
    };

    // Where a cached picture's pixels are read to once their size is known (a texture's
    // own, so that no copy is held in between): rows `pitch` bytes apart, or null for nowhere.
    struct Pixels {
        void* at;
        int pitch;
    };
    using Target = std::function<Pixels(int w, int h)>;
    // Whether the cached picture was read into `into`; what it gave holds nothing of use otherwise.
    bool loadInto(const std::string& svg, int width, int height, const Target& into) const;

    // Whether the cache holds the picture, and its one colour where it is of one (as
    // PixelSurvey tells it: every pixel the same, or a see-through colour filling `area`
    // in clear pixels): read a few rows at a time, so that a screenful is checked without
    // being held.
    struct Colouring {
        bool cached = false;
        int pixelsW = 0, pixelsH = 0;
        std::optional<Uint32> uniform; // ARGB8888
        SDL_Rect area{0, 0, 0, 0};
    };
    Colouring colouring(const std::string& svg, int width, int height) const;

private:
    std::string path(std::uint64_t hash, int width, int height) const;
    // The entry's file opened with its header checked against the name and the file's
    // length (-1 where there is none), and the size of its pixels.
    int openEntry(const std::string& file, std::uint64_t hash, int width, int height, int& pixelsW, int& pixelsH,
                  std::uint64_t& checksum) const;
    // Closes an entry read through: marked as used where it was intact, removed where not.
    static bool closeEntry(int fd, const std::string& file, bool intact);
    void trim() const;
    std::string folder_;
    std::uintmax_t limit_;
};

} // namespace burger
