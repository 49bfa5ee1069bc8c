/*
 * Answers each ad request by writing one line to standard error; it shows no ad and hands nothing
 * back to the caller.
 */
#include "platform/AdService.hpp"

#include <cstdio>

namespace burger {

namespace {
void report(const char* kind) { std::fprintf(stderr, "ads: %s requested\n", kind); }
} // namespace

void ReportingAdService::ShowInterstitial() { report("interstitial"); }
void ReportingAdService::ShowVideo() { report("video"); }
void ReportingAdService::ShowRewardedVideo1() { report("rewarded video 1"); }
void ReportingAdService::ShowRewardedVideo2() { report("rewarded video 2"); }

} // namespace burger
