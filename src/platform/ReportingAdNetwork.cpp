/*
 * Turns each call into one line of text and hands it to a single stored function, keeping no other
 * state.
 */
#include "platform/ReportingAdNetwork.hpp"

#include <cstdio>
#include <utility>

namespace burger {

namespace {
std::string yesNo(bool b) { return b ? "yes" : "no"; }
} // namespace

// An empty function would throw when called, so the default is put in here and the other methods
// call say_ without testing it.
ReportingAdNetwork::ReportingAdNetwork(Say say) : say_(say ? std::move(say) : Say(toStandardError)) {}

void ReportingAdNetwork::toStandardError(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void ReportingAdNetwork::configure(const AdAudience& a) {
    say_("ads: child-directed " + yesNo(a.childDirected) + ", under the age of consent " + yesNo(a.underAgeOfConsent) +
         ", personalised " + yesNo(a.personalised) + ", rating " + a.maxContentRating);
}

void ReportingAdNetwork::requested(AdKind kind) { say_(std::string("ads: ") + adWords(kind) + " requested"); }

void ReportingAdNetwork::show(AdKind kind) { say_(std::string("ads: ") + adWords(kind) + " shown"); }

} // namespace burger
