#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace burger {

// A child who knows nothing of the game but what the showing hand shows: it waits, idle,
// until the hand shows something, watches until the hand has shown every option once, and
// then does what it showed with one of them (the first or the last shown), as play-script
// lines for the real input path. It reads the gestures as the trace records them.
class GuidedPlayer {
public:
    enum class Pick { First, Last };
    explicit GuidedPlayer(Pick pick) : pick_(pick) {}

    // The lines to play next, given every gesture the hand has shown so far: a short wait
    // while it waits or watches, then the gesture it follows.
    std::vector<std::string> nextTurn(const std::vector<nlohmann::json>& shown);
    // Game time waited since the hand last showed anything new.
    double idleSeconds() const { return idle_; }
    // The gesture the last turn followed.
    const nlohmann::json& followed() const { return followed_; }

    static constexpr double lookSeconds = 0.1; // one wait between looks
    // Longer than the hand shows every option of the largest choice.
    static constexpr double watchSeconds = 2.5 * 6;

private:
    static bool sameAction(const nlohmann::json& a, const nlohmann::json& b);
    static std::vector<std::string> follow(const nlohmann::json& gesture);

    Pick pick_;
    std::size_t seen_ = 0;
    std::vector<nlohmann::json> options_; // the options shown since the hand came, in order
    double idle_ = 0;
    double watched_ = 0;
    nlohmann::json followed_;
};

} // namespace burger
