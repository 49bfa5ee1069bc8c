#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace burger {

// A file the game writes (a trace, a screenshot) that could not be written: a full disk,
// /dev/full, a folder gone read-only. Its message names the file and why.
class WriteFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file written as the game goes (a trace): every write goes to `stream()`, and close()
// says whether all of it reached the file. One that did not is removed, so that no empty
// or cut file passes for a whole one (a device, /dev/full, is left as it is).
class WrittenFile {
public:
    // `what` names it in errors: "the trace".
    WrittenFile(std::string path, std::string what);
    bool opened() const { return out_.is_open(); }
    std::ostream& stream() { return out_; }
    // Flushes and closes it; throws WriteFailed where any write failed.
    void close();

private:
    std::string path_;
    std::string what_;
    std::ofstream out_;
};

// Writes `bytes` as the whole of `path`; throws WriteFailed where it cannot, having removed
// what it left.
void writeWholeFile(const std::string& path, const std::string& bytes, const std::string& what);

} // namespace burger
