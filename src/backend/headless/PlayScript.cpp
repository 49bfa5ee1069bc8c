/*
 * Turns script text into lines of words that are checked before they are handed back. load reads
 * the file and gives its text to parse, which cuts comments, splits each line into words and
 * passes it to check; the first bad line ends the parse with a ScriptError naming file and line.
 * Code that takes a parsed script can therefore index words and use their numbers without testing
 * again, as gameSeconds does. Whether a selector matches something is not looked at here.
 */
#include "backend/headless/PlayScript.hpp"

#include "backend/DecimalText.hpp"
#include "platform/BoundedFile.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>

namespace burger {

namespace {

// Both bounds are inclusive, and equal bounds mean an exact count.
struct Arity {
    std::size_t min;
    std::size_t max;
};

// Words after the command (for expect, after its subject).
const std::map<std::string, Arity> commands{
    {"wait", {1, 1}},    {"frames", {1, 1}}, {"tap", {1, 1}},  {"drag", {3, 5}}, {"press", {1, 2}},
    {"move", {1, 2}},    {"release", {0, 0}}, {"key", {2, 2}}, {"call", {1, 1}}, {"set", {2, 2}},
    {"mark", {1, 1}},    {"screenshot", {1, 1}},
};
// The subject itself is not counted: "expect scene Main" has two words after the command, check
// takes one off for the subject, and the 1 left fits scene's range of 1 to 99.
const std::map<std::string, Arity> expectations{
    {"scene", {1, 99}},   {"active", {2, 2}},  {"drawn", {2, 2}},   {"image", {2, 2}},    {"fill", {2, 2}},
    {"playing", {2, 2}},  {"enabled", {2, 2}}, {"animating", {2, 2}}, {"flag", {2, 2}},   {"value", {2, 2}},
    {"ads", {2, 2}},      {"played", {2, 2}},  {"sounds", {1, 1}}, {"feedback", {1, 2}},  {"music", {1, 1}}, {"musics", {1, 1}}, {"urls", {1, 1}},     {"url", {1, 2}},
    {"log", {2, 99}},     {"resolution", {2, 2}}, {"quit", {0, 0}}, {"pos", {3, 3}},      {"at-mark", {1, 1}},
    {"off-mark", {1, 1}}, {"above", {2, 2}},    {"drawn-top", {1, 1}},
    // The card over the scene (a name of one or more words, or "none"), and the ads shown.
    {"card", {1, 99}},    {"ads-shown", {2, 2}},
    // What the showing hand shows: tap SEL, drag SEL to SEL2, or none.
    {"hint", {1, 4}},
};

// Both ends are accepted, so 0 and 3600 pass and 3600.5 does not. The limit goes through lround
// because to_string of a double would print "3600.000000".
void checkSeconds(const std::string& where, const std::string& word) {
    const auto s = scriptNumber(word);
    if (!s || *s < 0 || *s > maxScriptSeconds) {
        throw ScriptError(where + "expected seconds from 0 to " + std::to_string(std::lround(maxScriptSeconds)) +
                          ", found '" + word + "'");
    }
}

// A screenshot is NAME.png inside --shots: a name that is a path could write anywhere.
void checkShotName(const std::string& where, const std::string& name) {
    // Two dots are refused wherever they stand, so "a..b" is turned down as well, while a single
    // dot passes.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        throw ScriptError(where + "a screenshot takes a plain name, without '/', '\\' or '..'; found '" + name + "'");
    }
}

// Needs at least one word in the line, which parse ensures by skipping empty ones. The word count
// is tested before the rules for single commands, because those read words at fixed places.
void check(const std::string& file, const PlayScript::Line& line) {
    const std::string& command = line.words[0];
    const std::string where = file + ":" + std::to_string(line.number) + ": ";
    std::size_t args = line.words.size() - 1;
    const Arity* arity = nullptr;
    if (command == "expect") {
        if (args == 0) throw ScriptError(where + "expect what?");
        const auto it = expectations.find(line.words[1]);
        if (it == expectations.end()) throw ScriptError(where + "unknown expectation 'expect " + line.words[1] + "'");
        arity = &it->second;
        --args;
    } else {
        const auto it = commands.find(command);
        if (it == commands.end()) throw ScriptError(where + "unknown command '" + command + "'");
        arity = &it->second;
    }
    // From here on the indexes below are in range: key and set have exactly two arguments, and
    // drag has at least three.
    if (args < arity->min || args > arity->max) {
        throw ScriptError(where + "wrong number of words for '" + command + "'");
    }
    if (command == "key" && (line.words[1] != "back" || (line.words[2] != "down" && line.words[2] != "up" &&
                                                         line.words[2] != "tap"))) {
        throw ScriptError(where + "expected 'key back down', 'key back up' or 'key back tap'");
    }
    if (command == "drag" && line.words[2] != "to") throw ScriptError(where + "expected 'drag SEL to SEL2 [in S]'");
    // The range for drag also lets four arguments through, so "drag A to B in" is refused here.
    // With five, words[4] must be "in" and words[5] holds the seconds.
    if (command == "drag" && args != 3 && (args != 5 || line.words[4] != "in")) {
        throw ScriptError(where + "expected 'drag SEL to SEL2 [in S]'");
    }
    if (command == "wait") checkSeconds(where, line.words[1]);
    if (command == "drag" && args == 5) checkSeconds(where, line.words[5]);
    // The test is whether a number came back, not what it is, so "frames 0" passes.
    if (command == "frames" && !scriptWhole(line.words[1], 0, maxScriptFrames)) {
        throw ScriptError(where + "expected a whole number of frames from 0 to " + std::to_string(maxScriptFrames) +
                          ", found '" + line.words[1] + "'");
    }
    if (command == "screenshot") checkShotName(where, line.words[1]);
    if (command == "expect" && line.words[1] == "hint") {
        const auto& w = line.words;
        // The count is compared before w[4] is read, since a shorter line has no such word.
        // "expect hint drag A to B" has six words, which leaves args at 4 and puts "to" at w[4].
        const bool shown = (w[2] == "none" && args == 1) || (w[2] == "tap" && args == 2) ||
                           (w[2] == "drag" && args == 4 && w[4] == "to");
        if (!shown) {
            throw ScriptError(where +
                              "expected 'expect hint tap SEL', 'expect hint drag SEL to SEL2' or 'expect hint none'");
        }
    }
    // A value is a flag's truth or an order selection's whole number; which one it sets is
    // known only when it runs, but a number no selection can hold is wrong either way.
    const std::string& value = line.words.back();
    if (command == "set" && value != "true" && value != "false" && value != "on" && value != "off" &&
        !scriptWhole(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())) {
        throw ScriptError(where + "expected true, false or a whole number from -2147483648 to 2147483647, found '" +
                          value + "'");
    }
}

} // namespace

// The reading must stop exactly at the end of the word, so a number followed by other characters
// is refused as a whole rather than cut short.
std::optional<double> scriptNumber(const std::string& word) {
    double v = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = readDecimal(word, v);
    if (word.empty() || error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The word is read as a double and then tested for a fraction, so "2.5" is refused because its
// floor is 2. Both bounds are themselves accepted.
std::optional<std::int64_t> scriptWhole(const std::string& word, std::int64_t lo, std::int64_t hi) {
    const auto v = scriptNumber(word);
    // Compared as doubles first, so a huge value is refused before it is cast.
    if (!v || *v != std::floor(*v) || *v < static_cast<double>(lo) || *v > static_cast<double>(hi)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*v);
}

// For the words "expect scene Main Menu", rest(2) gives "Main Menu". Several blanks in the script
// come back as one, and a start past the last word gives an empty string.
std::string PlayScript::Line::rest(std::size_t fromWord) const {
    std::string out;
    for (std::size_t i = fromWord; i < words.size(); ++i) {
        out += (i > fromWord ? " " : "") + words[i];
    }
    return out;
}

PlayScript PlayScript::parse(const std::string& file, const std::string& text) {
    PlayScript script;
    script.file = file;
    // Editors on some systems begin a UTF-8 file with a byte-order mark: it is not a word.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are dropped, so the number in an error matches
        // the line in the file.
        ++number;
        // The cut is made at the first '#' even inside a word: "tap a#b" becomes "tap a", so no
        // name in a script can contain one.
        if (const auto hash = raw.find('#'); hash != std::string::npos) {
            raw.erase(hash);
        }
        // Splitting at white space also drops the carriage return that a file with Windows line
        // ends leaves on each line.
        std::istringstream words(raw);
        Line line{number, {}};
        for (std::string w; words >> w;) {
            line.words.push_back(w);
        }
        if (!line.words.empty()) {
            check(file, line);
            script.lines.push_back(std::move(line));
        }
    }
    return script;
}

// At 60 frames a second, "wait 2", "frames 30" and "drag A to B in 1.5" add up to 2 + 0.5 + 1.5 =
// 4 seconds. A drag without "in" has four words and adds nothing. The numbers are dereferenced
// untested, so the lines must have come through parse, and fps must not be zero.
double PlayScript::gameSeconds(double fps) const {
    double seconds = 0;
    for (const Line& line : lines) {
        const std::string& command = line.words[0];
        if (command == "wait") seconds += *scriptNumber(line.words[1]);
        if (command == "frames") seconds += *scriptNumber(line.words[1]) / fps;
        if (command == "drag" && line.words.size() == 6) seconds += *scriptNumber(line.words[5]);
    }
    return seconds;
}

PlayScript PlayScript::load(const std::string& path) {
    std::optional<std::string> text;
    // A refused file is rethrown as ScriptError, so a caller handles it like a bad line; a file
    // that does not exist comes back as no text and gets its own message below.
    try {
        text = readBoundedFile(path, FileKind::PlayScript);
    } catch (const FileRefused& e) {
        throw ScriptError(e.what());
    }
    if (!text) {
        throw ScriptError(path + ": cannot read the script: no such file");
    }
    return parse(path, *text);
}

} // namespace burger
