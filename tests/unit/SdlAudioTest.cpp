#include "backend/sdl/SdlAudio.hpp"
#include "platform/Assets.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace burger::test {

namespace {

namespace fs = std::filesystem;

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The speakers through SDL's dummy or a missing audio driver: what a child's game hears
// when sounds or the device fail, and what the log says of it.
class AudioFailures : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("burger-audio-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "sounds");
        std::ofstream(root / "sounds" / "broken.json") << "{\"voices\": []}";
        std::ofstream(root / "sounds" / "good.json")
            << R"({"voices": [{"wave": "sine", "from": 440, "to": 440, "length": 0.05}]})";
        assets = std::make_unique<Assets>(root.string());
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(root);
    }
    fs::path root;
    std::unique_ptr<Assets> assets;
};

} // namespace

TEST_F(AudioFailures, ASoundThatCannotBeMadeIsSilentAndReportedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    {
        SdlAudio audio(*assets);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NO_THROW(audio.play("broken", 1.0f));
            EXPECT_NO_THROW(audio.play("absent", 1.0f));
            EXPECT_NO_THROW(audio.play("good", 1.0f));
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "sound 'absent'"), 1) << log;
    EXPECT_EQ(count(log, "broken.json"), 1) << log;
    EXPECT_EQ(count(log, "good"), 0) << log;
}

TEST_F(AudioFailures, NoDeviceOrALostOneLeavesTheGameSilentAndIsReportedOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    {
        SdlAudio audio(*assets);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NO_THROW(audio.play("good", 1.0f));
        }
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "no audio device"), 1) << log;

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    {
        SdlAudio audio(*assets);
        audio.play("good", 1.0f);
        audio.setPaused(true);
        audio.setPaused(false);
        audio.deviceRemoved();
        audio.deviceRemoved();
        // Until the next try, the game goes on silent.
        EXPECT_NO_THROW(audio.play("good", 1.0f));
    }
    log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "audio device lost"), 1) << log;
    EXPECT_EQ(count(log, "no audio device"), 0) << log;
}

} // namespace burger::test
