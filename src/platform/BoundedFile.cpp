/*
 * Reads files whole, but only regular files within a size bound. openChecked does the checking for
 * both public ways in: it looks at the path, opens it, then looks again at what was opened, since
 * the path may have changed in between. A missing file comes back as -1 or an empty optional, and
 * other failures are thrown as FileRefused.
 */
#include "platform/BoundedFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace burger {

namespace {

constexpr std::size_t kB = 1024;

std::string typeOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "not a plain file";
}

// The type and size of what is at `path`, or why it cannot be read.
void checkStat(const std::string& path, const struct stat& st, std::size_t maxBytes, const char* kind) {
    if (!S_ISREG(st.st_mode)) {
        throw FileRefused(path + ": is " + typeOf(st.st_mode) + ", not a " + kind);
    }
    // A file of exactly maxBytes passes; one byte more is refused.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        throw FileRefused(path + ": " + std::to_string(st.st_size) + " bytes, larger than a " + kind +
                          " may be (" + std::to_string(maxBytes) + " bytes)");
    }
}

int openChecked(const std::string& path, std::size_t maxBytes, bool followLinks, const char* kind, std::size_t& size) {
    struct stat st {};
    // lstat describes the link itself, so with followLinks false a link fails the regular file
    // test and is refused.
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return -1;
        throw FileRefused(path + ": cannot be read: " + std::strerror(errno));
    }
    checkStat(path, st, maxBytes, kind);
    // Not blocking, should it have been swapped for a pipe since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // The file can vanish between the look and the open; that still counts as missing, not as
        // an error.
        if (errno == ENOENT) return -1;
        throw FileRefused(path + ": cannot be read: " + std::strerror(errno));
    }
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        throw FileRefused(path + ": cannot be read: " + std::strerror(errno));
    }
    // The descriptor is open by now, so a refusal has to close it before passing the error on.
    try {
        checkStat(path, st, maxBytes, kind);
    } catch (...) {
        ::close(fd);
        throw;
    }
    size = static_cast<std::size_t>(st.st_size);
    return fd;
}

} // namespace

std::size_t maxBytesOf(FileKind kind) {
    switch (kind) {
    case FileKind::Scene: return 8192 * kB; // room for the most objects a scene may hold
    case FileKind::Picture: return 2048 * kB;
    case FileKind::Sound: return 64 * kB;
    case FileKind::Music: return 64 * kB;
    case FileKind::Settings: return 4 * kB;
    case FileKind::PlayScript: return 4096 * kB;
    }
    // Reached only by a value outside the enum; a bound of 0 refuses any file that is not empty.
    return 0;
}

const char* nameOf(FileKind kind) {
    switch (kind) {
    case FileKind::Scene: return "scene file";
    case FileKind::Picture: return "picture";
    case FileKind::Sound: return "sound recipe";
    case FileKind::Music: return "music recipe";
    case FileKind::Settings: return "settings file";
    case FileKind::PlayScript: return "play script";
    }
    return "file";
}

bool fileExists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link whose target is gone counts as not there.
    return ::stat(path.c_str(), &st) == 0;
}

// The caller owns the returned descriptor and has to close it.
int openBoundedFile(const std::string& path, std::size_t maxBytes, const char* kind, bool followLinks) {
    std::size_t size = 0;
    return openChecked(path, maxBytes, followLinks, kind, size);
}

std::optional<std::string> readBoundedFile(const std::string& path, FileKind kind) {
    const std::size_t maxBytes = maxBytesOf(kind);
    std::size_t size = 0;
    const int fd = openChecked(path, maxBytes, true, nameOf(kind), size);
    if (fd < 0) {
        return std::nullopt;
    }
    // Read to one byte past its size: a file that grew since it was looked at is read on
    // to its bound and refused past it.
    std::string text(size + 1, '\0');
    std::size_t got = 0;
    while (got <= maxBytes) {
        // Growth stops at maxBytes + 1, so while the loop runs there is room for at least one
        // byte; a read of length 0 would look like the end of the file. A 100 byte file gets a 101
        // byte buffer, and the second read returns 0 and ends the loop.
        if (got == text.size()) text.resize(std::min(maxBytes + 1, text.size() * 2));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            throw FileRefused(path + ": cannot be read: " + std::strerror(error));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        throw FileRefused(path + ": larger than a " + std::string(nameOf(kind)) + " may be (" + std::to_string(maxBytes) +
                          " bytes)");
    }
    // Cuts off the unused zero bytes; an empty file gives an empty string, not an empty optional.
    text.resize(got);
    return text;
}

} // namespace burger
