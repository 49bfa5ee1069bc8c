#include "flow/tilepager.hpp"

#include <algorithm>

namespace burger {

void tilepager::describe(ClassBuilder<tilepager>& c) {
    c.field("pages", &tilepager::pages);
    c.field("back", &tilepager::back);
    c.field("forward", &tilepager::forward);
    c.field("dots", &tilepager::dots);
    c.field("marker", &tilepager::marker);
    c.operation("previouspage", &tilepager::previouspage);
    c.operation("nextpage", &tilepager::nextpage);
}

void tilepager::start() { show(0); }

void tilepager::previouspage() { show(page_ - 1); }

void tilepager::nextpage() { show(page_ + 1); }

void tilepager::show(int page) {
    const auto& all = pages->children();
    const int last = static_cast<int>(all.size()) - 1;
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
