/*
 * Keeps no state between calls, so the audience, requests and showings may be logged in any order.
 */
#include "backend/web/WebAdNetwork.hpp"

#include <emscripten.h>

namespace burger {

namespace {
const char* said(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Video: return "video";
    case AdKind::Rewarded1: return "rewarded video 1";
    case AdKind::Rewarded2: return "rewarded video 2";
    }
    // Reached only by a value outside the cases above; with no default there, a compiler can still
    // warn of an enumerator left out.
    return "ad";
}

const char* yesNo(bool b) { return b ? "yes" : "no"; }
} // namespace

void WebAdNetwork::configure(const AdAudience& a) {
    // The %s places take C strings, hence yesNo for the flags and c_str() for the rating.
    emscripten_log(EM_LOG_CONSOLE, "ads: child-directed %s, under the age of consent %s, personalised %s, rating %s",
                   yesNo(a.childDirected), yesNo(a.underAgeOfConsent), yesNo(a.personalised),
                   a.maxContentRating.c_str());
}

void WebAdNetwork::requested(AdKind kind) { emscripten_log(EM_LOG_CONSOLE, "ads: %s requested", said(kind)); }

void WebAdNetwork::show(AdKind kind) { emscripten_log(EM_LOG_CONSOLE, "ads: %s shown", said(kind)); }

} // namespace burger
