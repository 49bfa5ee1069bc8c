#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace burger {

// A play script: one command a line, `#` starts a comment, blank lines are skipped.
struct PlayScript {
    struct Line {
        int number;
        std::vector<std::string> words;
        std::string rest(std::size_t fromWord) const; // words from there on, joined by blanks
    };
    std::string file;
    std::vector<Line> lines;

    // Reads and checks every line's command and word count; throws ScriptError.
    static PlayScript load(const std::string& path);
    static PlayScript parse(const std::string& file, const std::string& text);
};

// The script cannot be run: a bad command or a selector that matches nothing.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An expectation that did not hold.
class ExpectationFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace burger
