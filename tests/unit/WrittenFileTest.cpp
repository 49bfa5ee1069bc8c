#include "backend/WrittenFile.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

// Files past this size cannot be written in this process while it holds: a disk filling
// up half-way through a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

// A write that fails is said with the file named, and what it left behind is removed; a
// device it was sent to is left as it is.
TEST(WrittenFile, AWriteThatFailsSaysSoNamingTheFileAndLeavesNoFileBehind) {
    const fs::path folder = fs::temp_directory_path() / ("burger-written-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string lines(64 * 1024, 'x');
    const struct {
        const char* what;
        fs::path path;
        bool full; // the disk fills up as it writes
        std::function<void(const std::string& path)> write;
    } cases[] = {
        {"a trace to /dev/full", "/dev/full", false,
         [&](const std::string& path) {
             WrittenFile trace(path, "the trace");
             trace.stream() << lines;
             trace.close();
         }},
        {"a trace on a disk that fills up", folder / "trace.jsonl", true,
         [&](const std::string& path) {
             WrittenFile trace(path, "the trace");
             trace.stream() << lines;
             trace.close();
         }},
        {"a screenshot to /dev/full", "/dev/full", false,
         [&](const std::string& path) { writeWholeFile(path, lines, "the screenshot"); }},
        {"a screenshot on a disk that fills up", folder / "shot.png", true,
         [&](const std::string& path) { writeWholeFile(path, lines, "the screenshot"); }},
    };
    for (const auto& c : cases) {
        std::string said;
        {
            std::optional<FileSizeLimit> full;
            if (c.full) full.emplace(1000);
            try {
                c.write(c.path.string());
            } catch (const WriteFailed& e) {
                said = e.what();
            }
        }
        EXPECT_TRUE(said.starts_with(c.path.string() + ": cannot write the ")) << c.what << ": " << said;
        EXPECT_EQ(fs::exists(c.path), !c.full) << c.what << ": a cut file is removed, a device kept";
    }
    fs::remove_all(folder);
}

} // namespace

} // namespace burger::test
