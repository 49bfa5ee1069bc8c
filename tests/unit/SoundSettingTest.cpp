/*
 * Tests the sound setting at both ends: SoundSwitch, which stands between the game and the
 * speakers, and UserSettings, which keeps the choice in a file. The switch is judged by the calls
 * that reach a recording AudioOutput behind it. The file tests each work in a temporary folder,
 * where they prepare or block the settings file, open the settings, and look at the value, the
 * lines logged and the files left.
 */
#include "platform/SoundSwitch.hpp"
#include "platform/BoundedFile.hpp"
#include "platform/UserSettings.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

// Writes each call down as text in one list, so a single comparison checks both what came through
// and in what order. The volume is dropped, so a wrong one would go unnoticed here.
class HeardAudio : public AudioOutput {
public:
    void play(const std::string& sound, float) override { heard.push_back(sound); }
    void playMusic(const std::string& music) override { heard.push_back("music " + (music.empty() ? "none" : music)); }
    void stopSounds() override { heard.push_back("stop"); }
    std::vector<std::string> heard;
};

class UserFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 (std::string("burger-settings-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name holds no process id, so a run that stopped before TearDown would leave its
        // files in the way of this one.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Rights come back first: a folder its owner may not write to could not be emptied.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before any settings are opened.
    void write(const std::string& text) const { std::ofstream(folder / UserSettings::fileName) << text; }
    std::string kept() const {
        std::ifstream in(folder / UserSettings::fileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    UserSettings open() {
        return UserSettings(folder.string(), [this](const std::string& line) { log.push_back(line); });
    }
    fs::path folder;
    std::vector<std::string> log;
};

} // namespace

TEST(SoundSwitch, OffLetsNothingThroughAndOnBringsBackTheMusicOfTheScene) {
    HeardAudio speakers;
    SoundSwitch sound(speakers);
    int changes = 0;
    sound.onChange = [&](bool) { ++changes; };
    sound.playMusic("menu_tune");
    sound.play("click", 1);
    sound.setOn(false);
    sound.play("click", 1);
    sound.playMusic("kitchen_tune"); // a scene change while silent
    // Already off, so this is no change: it sends no second stop and does not count in changes.
    sound.setOn(false);
    // Starts kitchen_tune, the last music asked for while off, not menu_tune. The click made in
    // the silence is not played late.
    sound.setOn(true);
    sound.play("next", 1);
    EXPECT_EQ(speakers.heard, (std::vector<std::string>{"music menu_tune", "click", "stop", "music none",
                                                        "music kitchen_tune", "next"}));
    EXPECT_EQ(changes, 2);
}

TEST_F(UserFolder, AFirstRunHasSoundAndTheSettingIsKeptWholeForTheNext) {
    {
        UserSettings settings = open();
        EXPECT_TRUE(settings.sound());
        settings.setSound(false);
    }
    EXPECT_EQ(kept(), "{\"sound\":false,\"version\":1}\n");
    // A new object has to read the choice back from the file, as the next run would.
    EXPECT_FALSE(open().sound());
    // Nothing but the file itself is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(UserFolder, ABrokenOrUnknownFileIsIgnoredAndSaidSoOnce) {
    const struct {
        std::string text, says;
    } cases[] = {
        {"{\"version\":1,\"sound\":fal", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {"", "not a JSON object"},
        {"{\"version\":2,\"sound\":false}", "an unknown version"},
        {"{\"version\":\"1\",\"sound\":false}", "an unknown version"},
        {"{\"sound\":false}", "an unknown version"},
        {"{\"version\":1,\"sound\":\"off\"}", "field 'sound'"},
        {"{\"version\":1}", "field 'sound'"},
        {"{\"version\":1,\"sound\":false,\"x\":\"" + std::string(maxBytesOf(FileKind::Settings), 'x') + "\"}", "larger than"},
    };
    // Sound on is the fallback, so the texts that say false also show that nothing is taken from a
    // refused file. The padding of the last one is alone as long as the limit, which puts the
    // whole file over it.
    for (const auto& c : cases) {
        log.clear();
        write(c.text);
        EXPECT_TRUE(open().sound()) << c.text;
        // An assertion that stops the test, because log[0] is read below and an empty log has
        // none.
        ASSERT_EQ(log.size(), 1u) << c.text;
        EXPECT_NE(log[0].find(c.says), std::string::npos) << log[0];
        EXPECT_NE(log[0].find((folder / UserSettings::fileName).string()), std::string::npos) << log[0];
    }
}

TEST_F(UserFolder, ASettingThatCannotBeKeptHoldsForThisRunAndIsSaidSo) {
    fs::create_directory(folder / UserSettings::fileName); // where the file would go
    UserSettings settings = open();
    EXPECT_TRUE(settings.sound());
    settings.setSound(false);
    EXPECT_FALSE(settings.sound());
    // One line from opening the settings, one from the failed save; the new value holds all the
    // same.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("is a folder"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("cannot keep them"), std::string::npos) << log[1];
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1); // no temporary left

    UserSettings none("", [this](const std::string& line) { log.push_back(line); });
    none.setSound(false);
    EXPECT_FALSE(none.sound());
    // Opening this one and setting it added no line: the two are those from above.
    EXPECT_EQ(log.size(), 2u);
}

} // namespace burger::test

namespace burger::test {

// What runs killed while saving left behind goes at the next start; a fresh file may be
// another game's save in progress, and other files are not the settings' own.
TEST_F(UserFolder, StaleTemporaryFilesOfKilledSavesAreRemovedAtStart) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    // To be removed a file needs both the age and the full name, settings.json, a number, then tmp
    // at the end. The fresh 77 fails on age, the last three on their names.
    const struct {
        const char* name;
        bool stale;
        bool removed;
    } files[] = {
        {"settings.json.123.tmp", true, true},
        {"settings.json.4294967295.tmp", true, true},
        {"settings.json.77.tmp", false, false},
        {"settings.json.tmp", true, false},
        {"other.json.5.tmp", true, false},
        {"settings.json.5.tmp.keep", true, false},
    };
    for (const auto& f : files) {
        std::ofstream(folder / f.name) << "{}";
        // Set after the write, which would itself bring the time up to now.
        if (f.stale) fs::last_write_time(folder / f.name, old);
    }
    // The sweep happens while the settings are being made, so the returned object is not needed.
    open();
    for (const auto& f : files) {
        EXPECT_EQ(fs::exists(folder / f.name), !f.removed) << f.name;
    }
}

} // namespace burger::test
