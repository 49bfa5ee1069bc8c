#pragma once

#include <cstddef>
#include <string>

namespace burger {

enum class AdKind { Interstitial, Video, Rewarded1, Rewarded2 };
inline constexpr std::size_t adKinds = 4;

// The kind as the game's log lines say it.
inline const char* adWords(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Video: return "video";
    case AdKind::Rewarded1: return "rewarded video 1";
    case AdKind::Rewarded2: return "rewarded video 2";
    }
    return "ad";
}

// Who the ads are for, as an ad network's adapter hands it on with every request: the
// game is for small children.
struct AdAudience {
    bool childDirected;           // treat every request as directed at a child
    bool underAgeOfConsent;       // the player is under the age of consent
    bool personalised;            // ads chosen from what is known of the player
    std::string maxContentRating; // the most mature content an ad may have
};

// An ad network's adapter: a real network's on a phone, a stand-in on the desktop and
// headless. The service tells it the audience before the first request, every request
// the game makes, and each ad the service decided to show.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void configure(const AdAudience& audience) = 0;
    virtual void requested(AdKind kind) = 0;
    virtual void show(AdKind kind) = 0;
};

} // namespace burger
