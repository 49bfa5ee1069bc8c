#pragma once

#include <string>

namespace burger {

enum class Platform { Desktop, Android };

// What the game may ask of the device it runs on. The backend answers: a real window
// and system browser, or a recorder when headless.
class Device {
public:
    virtual ~Device() = default;

    Platform platform() const { return platform_; }
    void setPlatform(Platform platform) { platform_ = platform; }

    // The back key (Escape on a keyboard) is held down in this frame, or was pressed since
    // the last frame: a press and release that both arrive between two frames still count.
    // A press a card over the scene has taken is seen by nothing until the key is let go.
    bool backKeyHeld() const { return !backKeyTaken_ && (backKeyDown_ || backKeyPressed_); }
    void setBackKeyHeld(bool held) {
        backKeyDown_ = held;
        backKeyPressed_ = backKeyPressed_ || held;
    }
    // A card over the scene takes the back key, if held: whether it was.
    bool takeBackKey() {
        const bool held = backKeyHeld();
        backKeyTaken_ = backKeyTaken_ || held;
        return held;
    }
    // After a frame's work: the press it has seen is spent, and a taken key let go is free.
    void frameDone() {
        backKeyPressed_ = false;
        backKeyTaken_ = backKeyTaken_ && backKeyDown_;
    }

    virtual void quit() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void setResolution(int width, int height, bool fullscreen) = 0;
    virtual void log(const std::string& line) = 0;

private:
#ifdef __ANDROID__
    Platform platform_ = Platform::Android;
#else
    Platform platform_ = Platform::Desktop;
#endif
    bool backKeyDown_ = false;
    bool backKeyPressed_ = false;
    bool backKeyTaken_ = false;
};

} // namespace burger
