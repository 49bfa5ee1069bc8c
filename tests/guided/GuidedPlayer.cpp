/*
 * Turns the gestures the hand has shown into play-script lines. Each nextTurn call reads only the
 * gestures added since the last one, collects the distinct options, and returns either one wait or
 * a whole gesture. The caller must pass the same growing list every time, because seen_ indexes
 * into it.
 */
#include "GuidedPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace burger {

namespace {

std::string at(const nlohmann::json& point) {
    std::ostringstream out;
    out << point[0].get<double>() << ' ' << point[1].get<double>();
    return out.str();
}

} // namespace

bool GuidedPlayer::sameAction(const nlohmann::json& a, const nlohmann::json& b) {
    // Positions are left out, so a repeat shown at other coordinates still counts as the same
    // option.
    return a["kind"] == b["kind"] && a["from"] == b["from"] && a["to"] == b["to"];
}

std::vector<std::string> GuidedPlayer::follow(const nlohmann::json& gesture) {
    std::vector<std::string> lines{"press " + at(gesture["fromAt"])};
    if (gesture["kind"] == "drag") {
        // As a finger would: a steady slide from the item to where the hand let go, a frame a step.
        constexpr int steps = 36;
        const double fx = gesture["fromAt"][0], fy = gesture["fromAt"][1];
        const double tx = gesture["toAt"][0], ty = gesture["toAt"][1];
        for (int i = 1; i <= steps; ++i) {
            // From x 100 to 460 each step moves 10, and step 36 lands exactly on the end.
            const double u = static_cast<double>(i) / steps;
            lines.push_back("move " + at(nlohmann::json::array({fx + (tx - fx) * u, fy + (ty - fy) * u})));
        }
    }
    lines.emplace_back("release");
    return lines;
}

std::vector<std::string> GuidedPlayer::nextTurn(const std::vector<nlohmann::json>& shown) {
    bool round = false; // the hand came back to the first option: every one has been shown
    for (; seen_ < shown.size(); ++seen_) {
        const nlohmann::json& g = shown[seen_];
        idle_ = 0;
        if (!options_.empty() && sameAction(g, options_.front())) {
            round = true;
        } else if (std::none_of(options_.begin(), options_.end(), [&](const auto& o) { return sameAction(o, g); })) {
            options_.push_back(g);
        }
    }
    // Shown A, B, C, A: the repeat ends the round, and First follows A, Last C. Without a repeat,
    // 15 seconds of watching decides.
    if (!options_.empty() && (round || watched_ >= watchSeconds)) {
        followed_ = pick_ == Pick::First ? options_.front() : options_.back();
        options_.clear();
        watched_ = 0;
        return follow(followed_);
    }
    (options_.empty() ? idle_ : watched_) += lookSeconds;
    return {"wait " + std::to_string(lookSeconds)};
}

} // namespace burger
