/*
 * Writes files so that a failure is noticed, told with its reason and not left behind as a cut
 * file. WrittenFile gathers writes over time and judges them in close(), which has to be called
 * for an error to be seen; writeWholeFile() does it all in one call. Both end in failed(), which
 * removes the file and throws.
 */
#include "backend/WrittenFile.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace burger {

namespace {

[[noreturn]] void failed(const std::string& path, const std::string& what, int error) {
    // Only a file of its own is removed: never a device or what a link points to.
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) {
        std::filesystem::remove(path, ec);
    }
    throw WriteFailed(path + ": cannot write " + what + ": " +
                      (error != 0 ? std::strerror(error) : "the write did not reach the file"));
}

} // namespace

WrittenFile::WrittenFile(std::string path, std::string what)
    : path_(std::move(path)), what_(std::move(what)), out_(path_, std::ios::binary) {}

void WrittenFile::close() {
    // Cleared so that an older error is not given as the reason.
    errno = 0;
    out_.flush();
    // A stream stays failed once a write has failed, so this covers the earlier writes as well as
    // the flush.
    const bool written = out_.good();
    const int error = errno;
    out_.close();
    if (!written || out_.fail()) {
        failed(path_, what_, error != 0 ? error : errno);
    }
}

void writeWholeFile(const std::string& path, const std::string& bytes, const std::string& what) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        throw WriteFailed(path + ": cannot write " + what + ": " + std::strerror(errno));
    }
    errno = 0;
    // fwrite may only fill a buffer; the flush brings out a full disk while errno can still tell
    // of it.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const int error = errno;
    // fclose stands first so that the file is closed even when the write failed.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        failed(path, what, error != 0 ? error : errno);
    }
}

} // namespace burger
