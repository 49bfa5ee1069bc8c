/*
 * Answers each call for an ad with a console line alone: nothing is displayed, and no outcome goes
 * back to the caller.
 */
#include "backend/web/WebAdService.hpp"

#include <emscripten.h>

namespace burger {

namespace {
void report(const char* kind) { emscripten_log(EM_LOG_CONSOLE, "ads: %s requested", kind); }
} // namespace

void WebAdService::ShowInterstitial() { report("interstitial"); }
void WebAdService::ShowVideo() { report("video"); }
void WebAdService::ShowRewardedVideo1() { report("rewarded video 1"); }
void WebAdService::ShowRewardedVideo2() { report("rewarded video 2"); }

} // namespace burger
