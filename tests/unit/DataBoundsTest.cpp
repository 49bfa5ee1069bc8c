/*
 * Feeds broken or oversized JSON to the readers of scenes, sounds and store links, and expects an
 * error that names the file and the place. The small functions build the texts, and each row of
 * the table pairs one text with its reader and the words its error must hold. One test body serves
 * all rows: it sends the text to the chosen reader and judges the GameError that comes back, and a
 * text that is accepted fails the test. The folder check lists its errors instead, so the first
 * one about the file is thrown to reach the same judgement.
 */
#include "TestWorld.hpp"

#include "flow/StoreLinks.hpp"
#include "platform/SceneCheck.hpp"
#include "platform/SoundSynth.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace burger::test {

namespace {

// Every number and size a data file gives is bounded where it is read: each row is data
// that once crashed the game, hung it or took gigabytes, and must now be one clear error.
// A scene is read as the game opens it, or as `burger --check` does (a file of a folder).
enum class Reader { Scene, SceneCheck, Sound, Links };

struct BadData {
    const char* name;
    Reader reader;
    std::string json;
    std::vector<std::string> says; // beside the file's name
};
void PrintTo(const BadData& c, std::ostream* os) { *os << c.name; }

std::string sceneOf(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// The object text goes straight after the name's closing quote, so it must be empty or start with
// a comma. Names count from o0: with a limit of 10000 objects the first one too many is the
// 10001st, o10000, and with 2000 colliders it is o2000.
std::string repeated(std::size_t count, const std::string& object) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += (i ? ", " : "") + std::string(R"({"name": "o)") + std::to_string(i) + "\"" + object + "}";
    }
    return out;
}

// The first loop leaves every object and its children list open and the second closes them, so
// nested(2) is n0 with n1 as its only child. Levels count from n0, so the first one deeper than 64
// is the 65th, n64.
std::string nested(int depth) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += R"({"name": "n)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 0; i < depth; ++i) out += "]}";
    return sceneOf(out);
}

// Live particles are bounded by several fields together, even when each keeps to its own limit. A
// burst of 1000 and a rate of 1000 a second living up to 10 s make 11000, and looping bursts of
// 500 every 0.1 s that live 1 s overlap ten deep, 5000; both are beyond 2000.
std::string particles(const std::string& settings) {
    return sceneOf(R"({"name": "p", "particles": {)" + settings + "}}");
}

// The built-in links data with one button's entry number replaced.
std::string linksWithPanelEntry(const std::string& entry) {
    // The entry is pasted in as text, so a number too large for a double reaches the parser as
    // written. It becomes the first panel number, and the rest are 1. With 35 entries the range is
    // 1 to 35; 4294967297 is 2^32 + 1, which cut to 32 bits would be 1 and pass.
    std::string entries, panel, screen;
    for (int i = 0; i < 35; ++i) entries += std::string(i ? ", " : "") + "\"e" + std::to_string(i) + "\"";
    for (int i = 0; i < 37; ++i) panel += std::string(i ? ", " : "") + (i ? "1" : entry);
    for (int i = 0; i < 40; ++i) screen += std::string(i ? ", " : "") + "1";
    return R"({"store": "s", "developer": "d", "entries": [)" + entries + R"(], "panel": [)" + panel +
           R"(], "screen": [)" + screen + "]}";
}

// The default length keeps 65 voices at 6.5 s in all, so only their count is too high; 64 voices
// of 10 s keep to the count but add up to 640 s, beyond the 60 s allowed.
std::string voices(std::size_t count, const std::string& length = "0.1") {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += std::string(i ? ", " : "") + R"({"length": )" + length + "}";
    return R"({"voices": [)" + out + "]}";
}

class DataBounds : public ::testing::TestWithParam<BadData> {};

TEST_P(DataBounds, AreCheckedWhereTheyAreRead) {
    const BadData& c = GetParam();
    std::string file;
    try {
        // Each case sets file before the error is thrown, because the catch block compares the
        // message with it.
        switch (c.reader) {
        case Reader::Scene: {
            TestWorld w;
            w.scene("bad", c.json);
            file = "memory/bad.json: ";
            w.start("bad");
            break;
        }
        case Reader::SceneCheck: {
            TestWorld w;
            // The process id keeps test processes that run at the same time out of each other's
            // folder.
            const auto folder =
                std::filesystem::temp_directory_path() / ("burger-bounds-check-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            // The stream is a temporary, closed at the end of this statement, so the text is in
            // the file before the check reads it.
            std::ofstream(folder / "bad.json") << c.json;
            file = (folder / "bad.json").string() + ": ";
            w.assets.addSceneFolder(folder.string());
            const SceneCheckReport report = checkScenes(w.assets, w.registry, {folder.string()});
            // The folder goes before the errors are looked at, because the throw below would skip
            // its removal. The report holds the messages, so the file is no longer needed.
            std::filesystem::remove_all(folder);
            for (const std::string& error : report.errors) {
                if (error.starts_with(file)) throw GameError(error);
            }
            break;
        }
        case Reader::Sound:
            file = "snd.json: ";
            parseSoundRecipe(c.json, "snd.json");
            break;
        case Reader::Links:
            file = "links.json: ";
            StoreLinks::parse(c.json, "links.json");
            break;
        }
        FAIL() << "the data was accepted";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.starts_with(file)) << message;
        for (const std::string& part : c.says) {
            EXPECT_NE(message.find(part), std::string::npos) << "no \"" << part << "\" in: " << message;
        }
    }
}

// 1e400 does not fit a double and fails in the JSON parser, while 1e39 fits a double but not a
// float and fails at the field's bound of 1e+06. The pixel sizes in the picture rows are size x
// scale x 3.375 without the sign: 2048 x 12 gives 82944, and 100 x 50 gives 16875. A mirror of
// -1e5 on a 100-unit side gives 33750000, and the other side, 337.5, reads 338. A parent's scale
// of 100 takes its child's 100 units to 33750, and the child's 45 degree turn adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Data, DataBounds,
    ::testing::Values(
        BadData{"SceneNumberBeyondADouble", Reader::Scene, sceneOf(R"({"name": "a", "position": [1e400, 0]})"),
                {"malformed JSON", "1e400"}},
        BadData{"SceneNumberBeyondAFloat", Reader::Scene, sceneOf(R"({"name": "a", "rotation": 1e39})"),
                {"object 'a'", "field 'rotation'", "to 1e+06"}},
        BadData{"AnimationKeyBeyondAFloat", Reader::Scene,
                sceneOf(R"({"name": "a", "animator": {"clips": [{"name": "c", "opacity": [[0, 1e39]]}]}})"),
                {"object 'a'", "clip 'c'", "field 'opacity'", "to 1e+06"}},
        BadData{"ChildrenNestedTooDeep", Reader::Scene, nested(4900), {"object 'n64'", "deeper than 64"}},
        BadData{"ChildrenNestedTooDeepInTheCheck", Reader::SceneCheck, nested(4900),
                {"object 'n64'", "deeper than 64"}},
        BadData{"TooManyObjectsInTheCheck", Reader::SceneCheck, sceneOf(repeated(100000, "")),
                {"object 'o10000'", "more than 10000 objects"}},
        BadData{"HugeImage", Reader::Scene,
                sceneOf(R"({"name": "a", "image": {"sprite": "loading_sparkle", "size": 30000}})"),
                {"object 'a'", "image", "field 'size'", "from 0 to 2048", "30000"}},
        // A picture scaled, mirrored or animated far past any screen, in bounds field by
        // field: a 2048-unit picture at scale [-12, 12], a mirror of a hundred thousand, a
        // parent's scale on a child, an animation's growth.
        BadData{"PictureScaledPastTheScreen", Reader::SceneCheck,
                sceneOf(R"({"name": "a", "scale": [-12, 12], "image": {"sprite": "loading_sparkle", "size": [2048, 2048]}})"),
                {"object 'a'", "field 'scale'", "'loading_sparkle'", "82944 x 82944 pixels", "more than 8192 a side"}},
        BadData{"PictureMirroredFarPastTheScreen", Reader::Scene,
                sceneOf(R"({"name": "a", "scale": [-1e5, 1], "image": {"sprite": "loading_sparkle", "size": [100, 100]}})"),
                {"object 'a'", "field 'scale'", "33750000 x 338 pixels"}},
        BadData{"PictureScaledByItsParent", Reader::Scene,
                sceneOf(R"({"name": "p", "scale": [100, 100], "children": [{"name": "c", "rotation": 45,
                            "image": {"sprite": "loading_sparkle", "size": [100, 100]}}]})"),
                {"object 'c'", "field 'scale'", "33750 x 33750 pixels"}},
        BadData{"PictureGrownByItsAnimation", Reader::Scene,
                sceneOf(R"({"name": "a", "image": {"sprite": "loading_sparkle", "size": [100, 100]},
                            "animator": {"clips": [{"name": "grow", "scale": [[0, 1], [1, 50]]}]}})"),
                {"object 'a'", "field 'scale'", "16875 x 16875 pixels"}},
        // A picture's name that is a path could reach any file.
        BadData{"PictureNamedWithASlash", Reader::SceneCheck,
                sceneOf(R"({"name": "a", "image": {"sprite": "../art/loading_sparkle", "size": [10, 10]}})"),
                {"object 'a'", "field 'sprite'", "a plain name", "'../art/loading_sparkle'"}},
        BadData{"PictureNamedWithDots", Reader::Scene,
                sceneOf(R"({"name": "a", "image": {"sprite": "..", "size": [10, 10]}})"),
                {"object 'a'", "field 'sprite'", "a plain name", "'..'"}},
        BadData{"PictureNamedWithANul", Reader::SceneCheck,
                sceneOf(R"({"name": "a", "image": {"sprite": "loading_sparkle\u0000x", "size": [10, 10]}})"),
                {"object 'a'", "field 'sprite'", "a plain name", "'loading_sparkle\\0x'"}},
        BadData{"ParticleShapeNamedWithABackslash", Reader::Scene, particles(R"("shape": "a\\b")"),
                {"object 'p'", "field 'shape'", "a plain name"}},
        BadData{"HugeBurst", Reader::Scene, particles(R"("burst": 1e7)"),
                {"object 'p'", "particles", "field 'burst'", "to 1000"}},
        BadData{"HugeRate", Reader::Scene, particles(R"("rate": 1e9)"), {"object 'p'", "field 'rate'", "to 1000"}},
        BadData{"TooManyLiveParticles", Reader::Scene,
                particles(R"("burst": 1000, "rate": 1000, "lifetime": [1, 10])"),
                {"object 'p'", "field 'burst'", "more than 2000 particles"}},
        BadData{"LoopingBurstsThatOverlap", Reader::Scene,
                particles(R"("burst": 500, "looping": true, "duration": 0.1, "lifetime": [1, 1])"),
                {"object 'p'", "field 'burst'", "more than 2000 particles"}},
        BadData{"TooManyColliders", Reader::Scene, sceneOf(repeated(2001, R"(, "collider": {"circle": 10})")),
                {"object 'o2000'", "field 'collider'", "more than 2000 colliders"}},
        BadData{"TooManyObjects", Reader::Scene, sceneOf(repeated(100000, "")),
                {"object 'o10000'", "more than 10000 objects"}},
        BadData{"SoundNumberBeyondADouble", Reader::Sound, R"({"voices": [{"from": 1e400}]})",
                {"malformed JSON", "1e400"}},
        BadData{"SoundHourLong", Reader::Sound, R"({"voices": [{"length": 3600}]})",
                {"voice 1", "field 'length'", "from 0 to 10"}},
        BadData{"SoundVeryLong", Reader::Sound, R"({"voices": [{"length": 1e5}]})", {"voice 1", "field 'length'"}},
        BadData{"SoundEndingTooLate", Reader::Sound, R"({"voices": [{"start": 8, "length": 5}]})",
                {"voice 1", "field 'length'", "after 10 seconds"}},
        BadData{"SoundStartingBeforeItself", Reader::Sound, R"({"voices": [{"start": -1}]})",
                {"voice 1", "field 'start'"}},
        BadData{"SoundWithAVibratoDeeperThanItsPitch", Reader::Sound,
                R"({"voices": [{"wave": "noise", "from": 800, "length": 0.05, "vibrato": 45}]})",
                {"voice 1", "field 'vibrato'", "below 1"}},
        BadData{"SoundOfTooManyVoices", Reader::Sound, voices(65), {"field 'voices'", "more than 64 voices"}},
        BadData{"SoundTooLongToMake", Reader::Sound, voices(64, "10"),
                {"field 'voices'", "more than 60 seconds in all"}},
        BadData{"LinksNumberBeyondADouble", Reader::Links, linksWithPanelEntry("1e400"), {"malformed JSON", "1e400"}},
        BadData{"LinksEntryThatWouldWrapIntoRange", Reader::Links, linksWithPanelEntry("4294967297"),
                {"field 'panel'", "from 1 to 35", "4294967297"}}),
    [](const ::testing::TestParamInfo<BadData>& p) { return std::string(p.param.name); });

} // namespace

} // namespace burger::test
