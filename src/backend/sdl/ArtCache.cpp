#include "backend/sdl/ArtCache.hpp"

#include "backend/sdl/PixelSurvey.hpp"

#include "platform/BoundedFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <tuple>
#include <vector>

namespace burger {

namespace {

namespace fs = std::filesystem;

constexpr char magic[8] = {'B', 'K', 'A', 'R', 'T', '0', '2', '\n'};

// What an entry says of itself, ahead of its pixels (ARGB8888, as the renderer draws
// them; rows without padding).
struct Header {
    char magic[8];
    std::uint64_t hash;    // of the picture's text
    std::int32_t width;    // the size asked for, as in the file's name
    std::int32_t height;
    std::int32_t pixelsW;  // the size drawn: the rasteriser may round up by a pixel
    std::int32_t pixelsH;
    std::uint64_t checksum; // of the pixels
};

constexpr std::uint64_t fnvStart = 14695981039346656037ull;

std::uint64_t fnv(const void* data, std::size_t size, std::uint64_t hash = fnvStart) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Eight bytes a step: a full screen's art is checked on every start.
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
    }
    for (; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

bool inBounds(int width, int height) {
    return width > 0 && height > 0 && width <= ArtCache::maxSide && height <= ArtCache::maxSide;
}

// What the rasteriser gives for a size asked: the picture fitted into it, so one side is
// the one asked (or a pixel more, rounded up) and the other no more than asked; narrower
// where the picture is of a slightly other shape (500 x 44 asked at 844 x 74: 841 x 74).
bool fittedInto(int drawnW, int drawnH, int askedW, int askedH) {
    const auto full = [](int drawn, int asked) { return drawn == asked || drawn == asked + 1; };
    const auto within = [](int drawn, int asked) { return drawn >= 1 && drawn <= asked + 1; };
    return (full(drawnW, askedW) && within(drawnH, askedH)) || (full(drawnH, askedH) && within(drawnW, askedW));
}

std::uintmax_t entryBytes(int w, int h) {
    return sizeof(Header) + static_cast<std::uintmax_t>(w) * static_cast<std::uintmax_t>(h) * 4;
}

bool readAll(int fd, void* data, std::size_t size) {
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, at, size);
        if (n <= 0) {
            return false;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, at, size);
        if (n <= 0) {
            return false;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool isTemporary(const fs::path& p) { return p.extension() == ".part"; }

// Only a folder well inside the filesystem is the user's own.
bool ownFolder(const fs::path& p) { return p.is_absolute() && !p.lexically_normal().relative_path().empty(); }

std::mutex trimming; // one trim at a time, as the workers store side by side

} // namespace

ArtCache::ArtCache(std::string folder, std::uintmax_t limitBytes) : folder_(std::move(folder)), limit_(limitBytes) {
    // What a run stopped half-way left behind; younger ones may be another run's writing.
    const auto stale = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (isTemporary(it->path()) && fs::is_regular_file(fs::symlink_status(it->path(), ignored)) &&
            fs::last_write_time(it->path(), ignored) < stale) {
            fs::remove(it->path(), ignored);
        }
    }
    trim();
}

std::string ArtCache::userFolder() {
#if defined(__unix__) && !defined(__ANDROID__)
    // SDL builds on XDG_DATA_HOME as it is, even empty, and makes the folders at once.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !ownFolder(xdg)) {
        return {};
    }
#endif
    char* pref = SDL_GetPrefPath("LittleKitchen", "BurgerKitchen");
    if (!pref) {
        return {};
    }
    const fs::path folder = fs::path(pref) / "art-cache";
    SDL_free(pref);
    // The pref path is BASE/org/app/: the base must be the user's own too.
    if (!ownFolder(folder.parent_path().parent_path().parent_path())) {
        return {};
    }
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder.string();
}

std::string ArtCache::path(std::uint64_t hash, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "/%016llx-%dx%d.art", static_cast<unsigned long long>(hash), width, height);
    return folder_ + name;
}

int ArtCache::openEntry(const std::string& file, std::uint64_t hash, int width, int height, int& pixelsW, int& pixelsH,
                        std::uint64_t& checksum) const {
    // Whatever is not a plain file (a pipe would block the start) or is larger than the
    // largest entry is left alone.
    int fd = -1;
    try {
        fd = openBoundedFile(file, static_cast<std::size_t>(entryBytes(maxSide, maxSide)), "art cache entry", false);
    } catch (const FileRefused&) {
        return -1;
    }
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    Header h{};
    // The header is checked against the name and the file's length before any pixels are
    // allocated, so a file claiming a huge picture costs nothing.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAll(fd, &h, sizeof h) &&
        std::memcmp(h.magic, magic, sizeof magic) == 0 && h.hash == hash && h.width == width &&
        h.height == height && fittedInto(h.pixelsW, h.pixelsH, width, height) &&
        static_cast<std::uintmax_t>(st.st_size) == entryBytes(h.pixelsW, h.pixelsH)) {
        pixelsW = h.pixelsW;
        pixelsH = h.pixelsH;
        checksum = h.checksum;
        return fd;
    }
    ::close(fd);
    ::unlink(file.c_str());
    return -1;
}

bool ArtCache::closeEntry(int fd, const std::string& file, bool intact) {
    if (intact) {
        ::futimens(fd, nullptr); // used now: the last to be evicted
    }
    ::close(fd);
    if (!intact) {
        ::unlink(file.c_str());
    }
    return intact;
}

SDL_Surface* ArtCache::load(const std::string& svg, int width, int height) const {
    SDL_Surface* surface = nullptr;
    const bool read = loadInto(svg, width, height, [&surface](int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        return surface ? Pixels{surface->pixels, surface->pitch} : Pixels{nullptr, 0};
    });
    if (!read) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool ArtCache::loadInto(const std::string& svg, int width, int height, const Target& into) const {
    if (!inBounds(width, height)) {
        return false;
    }
    const std::uint64_t hash = fnv(svg.data(), svg.size());
    const std::string file = path(hash, width, height);
    int w = 0, h = 0;
    std::uint64_t checksum = 0;
    const int fd = openEntry(file, hash, width, height, w, h, checksum);
    if (fd < 0) {
        return false;
    }
    const Pixels to = into(w, h);
    if (!to.at) {
        ::close(fd);
        return false;
    }
    const auto row = static_cast<std::size_t>(w) * 4;
    bool broken = false;
    std::uint64_t sum = fnvStart;
    if (static_cast<std::size_t>(to.pitch) == row) {
        // Rows without padding, as the file has them: one read takes them all.
        broken = !readAll(fd, to.at, row * static_cast<std::size_t>(h));
        for (int y = 0; y < h && !broken; ++y) {
            sum = fnv(static_cast<const Uint8*>(to.at) + static_cast<std::ptrdiff_t>(y) * to.pitch, row, sum);
        }
    } else {
        for (int y = 0; y < h && !broken; ++y) {
            void* at = static_cast<Uint8*>(to.at) + static_cast<std::ptrdiff_t>(y) * to.pitch;
            broken = !readAll(fd, at, row);
            sum = fnv(at, row, sum);
        }
    }
    return closeEntry(fd, file, !broken && sum == checksum);
}

ArtCache::Colouring ArtCache::colouring(const std::string& svg, int width, int height) const {
    Colouring found;
    if (!inBounds(width, height)) {
        return found;
    }
    const std::uint64_t hash = fnv(svg.data(), svg.size());
    const std::string file = path(hash, width, height);
    std::uint64_t checksum = 0;
    const int fd = openEntry(file, hash, width, height, found.pixelsW, found.pixelsH, checksum);
    if (fd < 0) {
        return found;
    }
    const auto rowPixels = static_cast<std::size_t>(found.pixelsW);
    const int rowsAtOnce = 32;
    std::vector<Uint32> rows(rowPixels * rowsAtOnce);
    std::uint64_t sum = fnvStart;
    bool broken = false;
    UniformScan scan(found.pixelsW);
    for (int y = 0; y < found.pixelsH && !broken; y += rowsAtOnce) {
        const int n = std::min(rowsAtOnce, found.pixelsH - y);
        broken = !readAll(fd, rows.data(), rowPixels * 4 * static_cast<std::size_t>(n));
        for (int r = 0; r < n && !broken; ++r) {
            const Uint32* row = rows.data() + rowPixels * static_cast<std::size_t>(r);
            sum = fnv(row, rowPixels * 4, sum);
            scan.addRow(row);
        }
    }
    if (!closeEntry(fd, file, !broken && sum == checksum)) {
        return {};
    }
    found.cached = true;
    found.uniform = scan.uniform();
    found.area = scan.area();
    return found;
}

void ArtCache::store(const std::string& svg, int width, int height, SDL_Surface* surface) const {
    if (!surface) {
        return;
    }
    Entry entry(*this, svg, width, height, surface->w, surface->h);
    if (entry.add(surface)) {
        entry.finish();
    }
}

ArtCache::Entry::Entry(const ArtCache& cache, const std::string& svg, int width, int height, int pixelsW, int pixelsH)
    : cache_(cache), pixelsW_(pixelsW), pixelsH_(pixelsH), hash_(fnv(svg.data(), svg.size())), checksum_(fnvStart),
      width_(width), height_(height) {
    if (!inBounds(width, height) || !fittedInto(pixelsW, pixelsH, width, height) ||
        entryBytes(pixelsW, pixelsH) > cache.limit_) {
        return;
    }
    // Written aside under a name of its own and renamed, so neither a run that stops
    // half-way nor another worker or run writing the same picture leaves a broken one.
    static std::atomic<unsigned> written{0};
    target_ = cache.path(hash_, width, height);
    temporary_ = target_ + "." + std::to_string(::getpid()) + "-" + std::to_string(written++) + ".part";
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // The header's checksum is filled in once the rows are written.
    const Header h{{magic[0], magic[1], magic[2], magic[3], magic[4], magic[5], magic[6], magic[7]},
                   hash_, width, height, pixelsW, pixelsH, 0};
    if (fd_ >= 0 && !writeAll(fd_, &h, sizeof h)) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporary_.c_str());
    }
}

ArtCache::Entry::~Entry() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str()); // a full disk or a band missing leaves nothing behind
    }
}

bool ArtCache::Entry::add(SDL_Surface* band) {
    if (fd_ < 0 || !band || band->w != pixelsW_ || band->format->BytesPerPixel != 4 || rows_ + band->h > pixelsH_ ||
        SDL_LockSurface(band) != 0) {
        return false;
    }
    // Rows of another format are converted one at a time, so no second copy of a band is made.
    const bool argb = band->format->format == SDL_PIXELFORMAT_ARGB8888;
    std::vector<Uint32> row(argb ? 0 : static_cast<std::size_t>(band->w));
    const auto rowBytes = static_cast<std::size_t>(band->w) * 4;
    bool ok = true;
    for (int y = 0; ok && y < band->h; ++y) {
        const Uint8* from = static_cast<const Uint8*>(band->pixels) + static_cast<std::ptrdiff_t>(y) * band->pitch;
        if (!argb) {
            SDL_ConvertPixels(band->w, 1, band->format->format, from, band->pitch, SDL_PIXELFORMAT_ARGB8888, row.data(),
                              band->w * 4);
            from = reinterpret_cast<const Uint8*>(row.data());
        }
        checksum_ = fnv(from, rowBytes, checksum_);
        ok = writeAll(fd_, from, rowBytes);
    }
    SDL_UnlockSurface(band);
    rows_ += band->h;
    return ok;
}

bool ArtCache::Entry::finish() {
    if (fd_ < 0 || rows_ != pixelsH_) {
        return false;
    }
    const Header h{{magic[0], magic[1], magic[2], magic[3], magic[4], magic[5], magic[6], magic[7]},
                   hash_, width_, height_, pixelsW_, pixelsH_, checksum_};
    bool ok = ::pwrite(fd_, &h, sizeof h, 0) == static_cast<ssize_t>(sizeof h);
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ::unlink(temporary_.c_str());
        return false;
    }
    cache_.trim();
    return true;
}

void ArtCache::trim() const {
    const std::lock_guard lock(trimming);
    std::vector<std::tuple<fs::file_time_type, std::uintmax_t, fs::path>> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (isTemporary(it->path()) || !fs::is_regular_file(fs::symlink_status(it->path(), ignored))) {
            continue;
        }
        const std::uintmax_t size = fs::file_size(it->path(), ignored);
        if (!ignored) {
            files.emplace_back(fs::last_write_time(it->path(), ignored), size, it->path());
            total += size;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& [time, size, file] : files) {
        if (total <= limit_) {
            break;
        }
        std::error_code ignored;
        fs::remove(file, ignored);
        total -= size;
    }
}

} // namespace burger
