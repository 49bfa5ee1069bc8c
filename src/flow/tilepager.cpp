/*
 * Keeps one child of the pages object active at a time. Starting and both page operations go
 * through one routine, which limits the page number, then sets the pages, the arrows and the
 * marker to match.
 */
#include "flow/tilepager.hpp"

#include <algorithm>

namespace burger {

void tilepager::describe(ClassBuilder<tilepager>& c) {
    BURGER_FIELD(c, pages);
    BURGER_FIELD(c, back);
    BURGER_FIELD(c, forward);
    BURGER_FIELD(c, dots);
    BURGER_FIELD(c, marker);
    BURGER_OPERATION(c, previouspage);
    BURGER_OPERATION(c, nextpage);
}

void tilepager::start() { show(0); }

void tilepager::previouspage() { show(page_ - 1); }

void tilepager::nextpage() { show(page_ + 1); }

void tilepager::show(int page) {
    const auto& all = pages->children();
    const int last = static_cast<int>(all.size()) - 1;
    // With no pages last is -1, so the upper bound is raised to 0 to keep the clamp's range valid.
    page_ = std::clamp(page, 0, std::max(last, 0));
    for (int i = 0; i <= last; ++i) {
        all[static_cast<std::size_t>(i)]->setActive(i == page_);
    }
    back->setActive(page_ > 0);
    forward->setActive(page_ < last);
    const auto& dot = dots->children();
    if (static_cast<std::size_t>(page_) < dot.size()) {
        marker->setPosition(dot[static_cast<std::size_t>(page_)]->position());
    }
}

} // namespace burger
