#include "platform/ReportingAdNetwork.hpp"

#include <cstdio>

namespace burger {

namespace {
const char* said(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Video: return "video";
    case AdKind::Rewarded1: return "rewarded video 1";
    case AdKind::Rewarded2: return "rewarded video 2";
    }
    return "ad";
}

const char* yesNo(bool b) { return b ? "yes" : "no"; }
} // namespace

void ReportingAdNetwork::configure(const AdAudience& a) {
    std::fprintf(stderr, "ads: child-directed %s, under the age of consent %s, personalised %s, rating %s\n",
                 yesNo(a.childDirected), yesNo(a.underAgeOfConsent), yesNo(a.personalised), a.maxContentRating.c_str());
}

void ReportingAdNetwork::requested(AdKind kind) { std::fprintf(stderr, "ads: %s requested\n", said(kind)); }

void ReportingAdNetwork::show(AdKind kind) { std::fprintf(stderr, "ads: %s shown\n", said(kind)); }

} // namespace burger
