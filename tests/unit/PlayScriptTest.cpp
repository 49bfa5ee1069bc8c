/*
 * Checks the play-script reader and the runner that executes its commands against a small live
 * scene. Text goes through PlayScript::parse, which turns it into numbered lines of words or
 * throws ScriptError; PlayRunner::run then carries the lines out on the engine and throws
 * ScriptError or ExpectationFailed. Most tests are tables of a script and its exact message, with
 * errorOf turning what was thrown into text to compare. Tests of parsing alone need no world,
 * while those on the Runner fixture each get a fresh one, shared by all the scripts that test
 * plays.
 */
#include "TestWorld.hpp"

#include "backend/headless/PlayRunner.hpp"
#include "backend/headless/PlayScript.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace burger::test {

namespace {

// One row of a table: a script and the text errorOf must give for it. Newlines inside the script
// matter, since the line number in the message counts them.
struct Line {
    const char* script;
    // The loops compare this with EXPECT_EQ, so it has to hold the class prefix that errorOf adds
    // and the complete message after it.
    std::string says; // the whole message, or its start
};

// Runs the callable and flattens its outcome to one string, so a table can check the exception's
// class and its message in a single comparison. An exception of another type is not caught here
// and fails the test through gtest.
std::string errorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ScriptError& e) {
        return std::string("ScriptError: ") + e.what();
    } catch (const ExpectationFailed& e) {
        return std::string("ExpectationFailed: ") + e.what();
    }
    // Success has its own text, so a script that wrongly passes shows up as a plain mismatch, and
    // tests of valid scripts can compare with it too.
    return "no error";
}

// A scene the scripts play against: an item with a button and a badge on it, and a lock
// mark that can cover it.
class Runner : public ::testing::Test {
protected:
    Runner() {
        // The order and the places matter to the tests. The lock comes after the item, so it is
        // drawn over it, and both sit at 200, 300, so once active the lock covers the spot where
        // the item is tapped. Only the item has a probe controller, so '@probe' and '=probe.ping'
        // both lead to it.
        w.scene("s", R"({"objects": [
          {"name": "item", "position": [200, 300], "image": {"sprite": "loading_burger", "size": [100, 100]},
           "button": {"run": "probe.ping"}, "controllers": [{"class": "probe"}], "children": [{"name": "badge"}]},
          {"name": "lock", "active": false, "position": [200, 300],
           "image": {"sprite": "loading_sparkle", "size": [40, 40]}}
        ]})");
        w.start("s");
        runner = std::make_unique<PlayRunner>(*w.engine, w.recorder, w.assets, 60.0, std::nullopt);
    }
    // The fixed name gives every message its 's.play' start. Parsing finishes before run is
    // called, so a script with a malformed line throws with none of its commands carried out.
    void play(const std::string& text) { runner->run(PlayScript::parse("s.play", text)); }

    // Declared before the runner, which is built from its engine, recorder and assets: members are
    // destroyed in reverse order, so the runner goes first.
    TestWorld w;
    std::unique_ptr<PlayRunner> runner;
};

} // namespace

TEST(PlayScript, ReadsCommandsKeepingTheFilesLineNumbers) {
    // Four lines, of which the first is a comment and the third is empty. Two commands remain,
    // numbered 2 and 4 as in the text rather than 1 and 2, and a trailing comment or repeated
    // spaces add no words.
    const PlayScript s = PlayScript::parse("s.play", "# a comment\nwait 0.5  # half a second\n\n  tap   item \n");
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].number, 2);
    EXPECT_EQ(s.lines[0].words, (std::vector<std::string>{"wait", "0.5"}));
    EXPECT_EQ(s.lines[1].number, 4);
    EXPECT_EQ(s.lines[1].words, (std::vector<std::string>{"tap", "item"}));
}

TEST(PlayScript, ABadLineIsAScriptErrorNamingFileAndLine) {
    // Several rows sit just past a limit: 3601 seconds, 216001 frames and 2147483648, one more
    // than a 32-bit int holds. Others start as a number but do not end as one, such as '1s', which
    // must be refused whole rather than read as 1.
    const std::vector<Line> cases{
        {"wait 1\njump 3", "ScriptError: s.play:2: unknown command 'jump'"},
        {"# first\n\nwait", "ScriptError: s.play:3: wrong number of words for 'wait'"},
        {"tap item lock", "ScriptError: s.play:1: wrong number of words for 'tap'"},
        {"expect", "ScriptError: s.play:1: expect what?"},
        {"expect colour item red", "ScriptError: s.play:1: unknown expectation 'expect colour'"},
        {"expect active item", "ScriptError: s.play:1: wrong number of words for 'expect'"},
        {"drag item onto lock", "ScriptError: s.play:1: expected 'drag SEL to SEL2 [in S]'"},
        {"drag item to lock for 2", "ScriptError: s.play:1: expected 'drag SEL to SEL2 [in S]'"},
        {"expect above item", "ScriptError: s.play:1: wrong number of words for 'expect'"},
        {"expect above lock item badge", "ScriptError: s.play:1: wrong number of words for 'expect'"},
        {"expect card", "ScriptError: s.play:1: wrong number of words for 'expect'"},
        {"expect hint", "ScriptError: s.play:1: wrong number of words for 'expect'"},
        {"expect hint tap", "ScriptError: s.play:1: expected 'expect hint tap SEL', 'expect hint drag SEL to SEL2' or 'expect hint none'"},
        {"expect hint none item", "ScriptError: s.play:1: expected 'expect hint tap SEL', 'expect hint drag SEL to SEL2' or 'expect hint none'"},
        {"expect hint drag item lock", "ScriptError: s.play:1: expected 'expect hint tap SEL', 'expect hint drag SEL to SEL2' or 'expect hint none'"},
        {"expect hint drag item onto lock", "ScriptError: s.play:1: expected 'expect hint tap SEL', 'expect hint drag SEL to SEL2' or 'expect hint none'"},
        {"expect hint point item", "ScriptError: s.play:1: expected 'expect hint tap SEL', 'expect hint drag SEL to SEL2' or 'expect hint none'"},
        {"expect ads-shown video", "ScriptError: s.play:1: wrong number of words for 'expect'"},
        {"wait 1\nwait -5", "ScriptError: s.play:2: expected seconds from 0 to 3600, found '-5'"},
        {"wait nan", "ScriptError: s.play:1: expected seconds from 0 to 3600, found 'nan'"},
        {"wait inf", "ScriptError: s.play:1: expected seconds from 0 to 3600, found 'inf'"},
        {"wait 3601", "ScriptError: s.play:1: expected seconds from 0 to 3600, found '3601'"},
        {"wait 1s", "ScriptError: s.play:1: expected seconds from 0 to 3600, found '1s'"},
        {"drag item to lock in -1", "ScriptError: s.play:1: expected seconds from 0 to 3600, found '-1'"},
        {"frames -10", "ScriptError: s.play:1: expected a whole number of frames from 0 to 216000, found '-10'"},
        {"frames 2.5", "ScriptError: s.play:1: expected a whole number of frames from 0 to 216000, found '2.5'"},
        {"frames 216001", "ScriptError: s.play:1: expected a whole number of frames from 0 to 216000, found '216001'"},
        {"set sel 1e20", "ScriptError: s.play:1: expected true, false or a whole number from -2147483648 to 2147483647, found '1e20'"},
        {"set sel 2147483648", "ScriptError: s.play:1: expected true, false or a whole number from -2147483648 to 2147483647, found '2147483648'"},
        {"set sel 1.5", "ScriptError: s.play:1: expected true, false or a whole number from -2147483648 to 2147483647, found '1.5'"},
        {"set sel yes", "ScriptError: s.play:1: expected true, false or a whole number from -2147483648 to 2147483647, found 'yes'"},
        {"screenshot ../../x", "ScriptError: s.play:1: a screenshot takes a plain name, without '/', '\\' or '..'; found '../../x'"},
        {"screenshot /tmp/x", "ScriptError: s.play:1: a screenshot takes a plain name, without '/', '\\' or '..'; found '/tmp/x'"},
        {"screenshot a\\b", "ScriptError: s.play:1: a screenshot takes a plain name, without '/', '\\' or '..'; found 'a\\b'"},
        {"screenshot ..", "ScriptError: s.play:1: a screenshot takes a plain name, without '/', '\\' or '..'; found '..'"},
    };
    for (const Line& c : cases) {
        EXPECT_EQ(errorOf([&] { PlayScript::parse("s.play", c.script); }), c.says) << c.script;
    }
}

// A script saved with a byte-order mark (as some editors write UTF-8) reads as without it.
TEST(PlayScript, AByteOrderMarkBeforeTheFirstLineIsNoWord) {
    // A hex escape takes in every hex digit after it. It ends here because 'w' and '#' are not hex
    // digits; a command starting with a to f, such as 'drag', would need its own string literal
    // after the mark.
    for (const char* text : {"\xEF\xBB\xBFwait 0.5\n", "\xEF\xBB\xBF# a comment\nwait 0.5\n"}) {
        const PlayScript s = PlayScript::parse("s.play", text);
        ASSERT_EQ(s.lines.size(), 1u) << text;
        EXPECT_EQ(s.lines[0].words, (std::vector<std::string>{"wait", "0.5"})) << text;
    }
    EXPECT_EQ(errorOf([] { PlayScript::parse("s.play", "wait 0.5\n\xEF\xBB\xBFwait 1\n"); }),
              "ScriptError: s.play:2: unknown command '\xEF\xBB\xBFwait'")
        << "only the file's first bytes are a mark";
}

// However many lines it has, a script runs no more than two hours of game time, refused
// before its first frame.
TEST_F(Runner, AScriptsWholeGameTimeIsBounded) {
    // Repeats one line n times, each with its newline, so more text can be appended as a further
    // line.
    auto times = [](const std::string& line, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += line + "\n";
        return text;
    };
    // Each line is within its own limit and only the sum is too large, so the message names no
    // line. The sums are 100 x 3600 = 360000 s, 3 x 216000 frames at 60 a second = 10800 s, and 2
    // x 3600 + 1 = 7201 s, a single second over.
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {times("wait 3600", 100), "ScriptError: s.play: its waits, frames and drags run 360000 s of game time, more than a script may (7200 s)"},
        {times("frames 216000", 3), "ScriptError: s.play: its waits, frames and drags run 10800 s of game time, more than a script may (7200 s)"},
        {times("drag item to lock in 3600", 2) + "wait 1", "ScriptError: s.play: its waits, frames and drags run 7201 s of game time, more than a script may (7200 s)"},
    };
    // Read once before the loop: a frame run by any of the cases would also show in the checks
    // after it.
    const auto before = w.engine->frameNumber();
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { play(c.text); }), c.says) << c.says;
        EXPECT_EQ(w.engine->frameNumber(), before) << "refused before it ran";
    }
}

TEST(PlayScript, AFolderIsNoScript) {
    // The message starts with the path given to load, without a line number, as no line was read.
    EXPECT_EQ(errorOf([] { PlayScript::load(BURGER_TEST_SCENES); }),
              std::string("ScriptError: ") + BURGER_TEST_SCENES + ": is a folder, not a play script");
}

TEST_F(Runner, ANumberThatIsNotWholeOrInRangeIsAScriptError) {
    // Controller numbers count from 1, so '@probe:0' is refused although 0 is a whole number, and
    // '1x' is not cut down to 1.
    const std::vector<Line> cases{
        {"press 1e9 300", "ScriptError: s.play:1: expected X Y, found '1e9 300'"},
        {"move 200 nan", "ScriptError: s.play:1: expected X Y, found '200 nan'"},
        {"press 200 300x", "ScriptError: s.play:1: expected X Y, found '200 300x'"},
        {"expect sounds 2.5", "ScriptError: s.play:1: expected a whole number from -2147483648 to 2147483647, found '2.5'"},
        {"expect urls 1e300", "ScriptError: s.play:1: expected a whole number from -2147483648 to 2147483647, found '1e300'"},
        {"expect enabled @probe:0 true", "ScriptError: s.play:1: bad controller number in '@probe:0'"},
        {"expect enabled @probe:1x true", "ScriptError: s.play:1: bad controller number in '@probe:1x'"},
        {"expect fill item inf", "ScriptError: s.play:1: expected a number, found 'inf'"},
    };
    for (const Line& c : cases) {
        EXPECT_EQ(errorOf([&] { play(c.script); }), c.says) << c.script;
    }
    // Zero is the lower limit and is accepted for seconds, frames and counts. This plays on the
    // same runner as the refused scripts above, so it also shows that they left it usable.
    EXPECT_EQ(errorOf([&] { play("wait 0\nframes 0\nexpect sounds 0\nexpect enabled @probe:1 true"); }), "no error");
}

TEST_F(Runner, AFailingExpectationSaysWhereWhatWasExpectedAndWhatWasFound) {
    // The values found are those of the untouched scene: the item at 200 300 and full, the lock
    // not drawn because it starts inactive, no music or hint. The badge has no place of its own in
    // the order against the lock: it goes with its parent, which comes earlier.
    const std::vector<Line> cases{
        {"frames 1\nexpect active item false", "ExpectationFailed: s.play:2: expected item active false, found true"},
        {"expect scene kitchen", "ExpectationFailed: s.play:1: expected scene 'kitchen', found 's'"},
        {"expect pos item 10 20", "ExpectationFailed: s.play:1: expected item at 10 20, found 200 300"},
        {"expect drawn lock true", "ExpectationFailed: s.play:1: expected lock drawn true, found false"},
        {"expect fill item 0.5", "ExpectationFailed: s.play:1: expected fill 0.5 of item, found 1"},
        {"mark item\nexpect off-mark item", "ExpectationFailed: s.play:2: expected item away from its mark, found it 0 units from it"},
        {"expect above item lock", "ExpectationFailed: s.play:1: expected item drawn over lock, found lock drawn over item"},
        {"expect above item badge", "ExpectationFailed: s.play:1: expected item drawn over badge, found badge drawn over item, which holds it"},
        {"expect above badge lock", "ExpectationFailed: s.play:1: expected badge drawn over lock, found lock drawn over badge"},
        {"expect music menu_tune", "ExpectationFailed: s.play:1: expected music menu_tune, found none"},
        {"expect musics 1", "ExpectationFailed: s.play:1: expected 1 music loops begun, found 0"},
        {"expect hint tap item", "ExpectationFailed: s.play:1: expected hint tap item, found none"},
        {"expect hint drag item to lock", "ExpectationFailed: s.play:1: expected hint drag item to lock, found none"},
    };
    for (const Line& c : cases) {
        EXPECT_EQ(errorOf([&] { play(c.script); }), c.says) << c.script;
    }
}

TEST_F(Runner, ASelectorThatMatchesNothingIsAScriptError) {
    // Parsing sees only the text, so these come from running against the scene. A selector can be
    // an object's name, '@' and a controller class, '=' and what a button runs, or a class and its
    // field. Failing to find one is a ScriptError, not a failed expectation, because the script
    // itself is at fault.
    const std::vector<Line> cases{
        {"tap ghost", "ScriptError: s.play:1: no object named 'ghost' in scene 's'"},
        {"wait 0.1\nexpect enabled @nosuch true", "ScriptError: s.play:2: no controller '@nosuch' in scene 's'"},
        {"tap =probe.pong", "ScriptError: s.play:1: no object's button runs 'probe.pong'"},
        {"expect active probe.target true", "ScriptError: s.play:1: class 'probe' has no field 'target'"},
        {"expect active nosuch.target true", "ScriptError: s.play:1: no 'nosuch' controller in scene 's'"},
        {"expect at-mark item", "ScriptError: s.play:1: no 'mark item' before this line"},
        {"expect above ghost lock", "ScriptError: s.play:1: no object named 'ghost' in scene 's'"},
        {"expect above lock ghost", "ScriptError: s.play:1: no object named 'ghost' in scene 's'"},
        {"expect above item @probe", "ScriptError: s.play:1: 'item' and '@probe' are one object"},
    };
    for (const Line& c : cases) {
        EXPECT_EQ(errorOf([&] { play(c.script); }), c.says) << c.script;
    }
}

TEST_F(Runner, AboveHoldsForALaterObjectAndForAChildOverItsParentHiddenOrNot) {
    EXPECT_EQ(errorOf([&] { play("expect above lock item\nexpect above lock badge\nexpect above badge @probe"); }),
              "no error")
        << "the lock is hidden from the start";
}

TEST_F(Runner, TapsGoThroughTheRealInputPathSoALockMarkBlocksThem) {
    // Both selectors reach the item, by name and by what its button runs, hence two equal events.
    play("tap item\ntap =probe.ping");
    EXPECT_EQ(takeEvents("ping"), (std::vector<std::string>{"ping item", "ping item"}));

    w.object("lock").setActive(true);
    // Played without errorOf, so a failed 'expect drawn' would throw and fail the test. It proves
    // the lock was showing, so the missing ping has that cause.
    play("tap item\nexpect drawn lock true");
    // Empty only because the takeEvents call above already removed the first two pings.
    EXPECT_EQ(takeEvents("ping"), std::vector<std::string>{}) << "the mark took the press";
}

} // namespace burger::test
