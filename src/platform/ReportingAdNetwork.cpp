/*
 * Turns each call an ad network would get into one line of text handed to the say_ callback, and
 * shows no ad.
 */
#include "platform/ReportingAdNetwork.hpp"

#include <cstdio>
#include <utility>

namespace burger {

namespace {
std::string said(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Video: return "video";
    case AdKind::Rewarded1: return "rewarded video 1";
    case AdKind::Rewarded2: return "rewarded video 2";
    }
    // Reached only by a value outside the four kinds; with no default case, compilers can warn
    // when a new kind is not handled.
    return "ad";
}

std::string yesNo(bool b) { return b ? "yes" : "no"; }
} // namespace

// The callback must not be empty: calling an empty std::function throws.
ReportingAdNetwork::ReportingAdNetwork(Say say) : say_(std::move(say)) {}

void ReportingAdNetwork::toStandardError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void ReportingAdNetwork::configure(const AdAudience& a) {
    say_("ads: child-directed " + yesNo(a.childDirected) + ", under the age of consent " + yesNo(a.underAgeOfConsent) +
         ", personalised " + yesNo(a.personalised) + ", rating " + a.maxContentRating);
}

void ReportingAdNetwork::requested(AdKind kind) { say_("ads: " + said(kind) + " requested"); }

void ReportingAdNetwork::show(AdKind kind) { say_("ads: " + said(kind) + " shown"); }

} // namespace burger
