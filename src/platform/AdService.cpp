#include "platform/AdService.hpp"

#include <cstdio>

namespace burger {

namespace {
ReportingAdService defaultService;
AdService* current = &defaultService;

void report(const char* kind) { std::fprintf(stderr, "ads: %s requested\n", kind); }
} // namespace

AdService& AdService::instance() { return *current; }

void AdService::install(AdService* service) { current = service ? service : &defaultService; }

void ReportingAdService::ShowInterstitial() { report("interstitial"); }
void ReportingAdService::ShowVideo() { report("video"); }
void ReportingAdService::ShowRewardedVideo1() { report("rewarded video 1"); }
void ReportingAdService::ShowRewardedVideo2() { report("rewarded video 2"); }

} // namespace burger
