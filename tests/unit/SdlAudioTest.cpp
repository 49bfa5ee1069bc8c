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
        fs::create_directories(root / "music");
        std::ofstream(root / "music" / "tune.json") << R"({"tempo": 240, "beats": 2, "parts": [{"notes": "C5 E5"}]})";
        std::ofstream(root / "music" / "broken.json") << R"({"parts": [{"notes": "C5"}]})";
        assets = std::make_unique<Assets>(root.string());
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(root);
    }
    fs::path root;
    std::unique_ptr<Assets> assets;
};

// Waits, a frame at a time, for a loop made on another thread to start.
bool musicStarts(SdlAudio& audio) {
    for (int frame = 0; frame < 600 && !audio.musicPlaying(); ++frame) {
        audio.update();
        SDL_Delay(5);
    }
    return audio.musicPlaying();
}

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
        audio.deviceRemoved(audio.device());
        audio.deviceRemoved(audio.device());
        // Until the next try, the game goes on silent.
        EXPECT_NO_THROW(audio.play("good", 1.0f));
    }
    log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "audio device lost"), 1) << log;
    EXPECT_EQ(count(log, "no audio device"), 0) << log;
}

// The game's own mixer on SDL's dummy driver, its audio thread running.
TEST_F(AudioFailures, SoundsTakeVoicesUpToTheBoundAndTheMusicPlaysOnUntilAnotherOrNone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    {
        SdlAudio audio(*assets);
        // Held in the background, nothing plays on: the counts stand still.
        audio.setPaused(true);
        for (std::size_t i = 0; i < AudioMixer::voiceCount + 3; ++i) {
            audio.play("good", 1.0f);
        }
        EXPECT_EQ(audio.soundsPlaying(), AudioMixer::voiceCount);
        audio.stopSounds();
        EXPECT_EQ(audio.soundsPlaying(), 0u);

        audio.playMusic("tune");
        EXPECT_TRUE(musicStarts(audio));
        audio.play("good", 1.0f);
        audio.stopSounds();
        EXPECT_TRUE(audio.musicPlaying());
        audio.playMusic("");
        EXPECT_FALSE(audio.musicPlaying());
        audio.playMusic("tune"); // made once, started at once
        EXPECT_TRUE(audio.musicPlaying());

        // A loop that cannot be made is silent, said once, and stops the one before.
        for (int i = 0; i < 3; ++i) {
            audio.playMusic("broken");
            audio.playMusic("");
        }
        audio.playMusic("broken");
        for (int frame = 0; frame < 100; ++frame) {
            audio.update();
            SDL_Delay(2);
        }
        EXPECT_FALSE(audio.musicPlaying());

        // The game thread changes what plays while the audio thread mixes it.
        audio.setPaused(false);
        audio.playMusic("tune");
        for (int i = 0; i < 2000; ++i) {
            audio.play("good", 0.5f);
            if (i % 7 == 0) audio.stopSounds();
            if (i % 300 == 0) audio.playMusic(i % 600 == 0 ? "" : "tune");
            audio.update();
        }
        // And the audio thread plays each sound to its end.
        audio.play("good", 1.0f);
        for (int wait = 0; wait < 200 && audio.soundsPlaying() > 0; ++wait) {
            SDL_Delay(5);
        }
        EXPECT_EQ(audio.soundsPlaying(), 0u);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "broken.json"), 1) << log;
}

// The frame after the first begins the loop: a game that quits after its first frame
// leaves no loop being made to wait for.
TEST_F(AudioFailures, TheLoopIsMadeFromTheSecondFrameOn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio(*assets);
    audio.playMusic("tune");
    audio.update(); // the first frame's
    SDL_Delay(200); // time enough to make it, had it begun
    audio.update(); // begins it, so it cannot be playing yet
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_TRUE(musicStarts(audio));
}

TEST_F(AudioFailures, AfterALostDeviceTheMusicComesBackWithTheNextOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    SdlAudio audio(*assets);
    audio.playMusic("tune");
    ASSERT_TRUE(musicStarts(audio));
    audio.deviceRemoved(audio.device() + 1); // another device: nothing changes
    EXPECT_TRUE(audio.musicPlaying());
    audio.deviceRemoved(audio.device());
    EXPECT_FALSE(audio.musicPlaying());
    // Tried again no sooner than the retry time, at a frame with music to play.
    audio.update();
    EXPECT_FALSE(audio.musicPlaying());
    SDL_Delay(static_cast<Uint32>(SdlAudio::retryMilliseconds) + 50);
    audio.update();
    EXPECT_TRUE(audio.musicPlaying());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "audio device lost"), 1) << log;
    EXPECT_EQ(count(log, "audio device open again"), 1) << log;
}

// A page has no thread beside the game: there the loop is made over the frames that
// follow, and one that cannot be made is said once, as beside it.
TEST_F(AudioFailures, WithNoThreadBesideTheLoopIsMadeOverFrames) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    {
        SdlAudio audio(*assets, false);
        audio.playMusic("tune");
        EXPECT_TRUE(musicStarts(audio));
        audio.playMusic("broken");
        for (int frame = 0; frame < 10; ++frame) audio.update();
        EXPECT_FALSE(audio.musicPlaying());
        audio.playMusic("tune");
        EXPECT_TRUE(audio.musicPlaying());
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "broken.json"), 1) << log;
}

} // namespace burger::test
