#pragma once

#include <cstdint>
#include <optional>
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

    // The game time its waits, frames and drags run for at `fps` frames a second.
    double gameSeconds(double fps) const;
};

// The whole word as a finite number: "12x", "nan", "inf" and "" are none.
std::optional<double> scriptNumber(const std::string& word);

// The whole word as a whole number from lo to hi, or none; lo and hi within a double's
// exact whole numbers (2^53), so that the bounds are checked before the cast.
std::optional<std::int64_t> scriptWhole(const std::string& word, std::int64_t lo, std::int64_t hi);

// Game time a script may run in one line: an hour, at the default 60 frames a second.
constexpr double maxScriptSeconds = 3600;
constexpr std::int64_t maxScriptFrames = 3600 * 60;
// Game time a whole script may run: two hours, beyond every test, short of a run of hours.
constexpr double maxScriptTotalSeconds = 7200;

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
