#include "platform/CardLayer.hpp"

#include "platform/Controller.hpp"
#include "platform/Scene.hpp"

namespace burger {

CardLayer::CardLayer() = default;
CardLayer::~CardLayer() = default;

void CardLayer::show(const std::string& card) {
    waiting_.push_back(card);
    if (!shown_) {
        showNext();
    }
}

void CardLayer::close() { closing_ = shown_ != nullptr; }

void CardLayer::back() {
    if (!shown_) {
        return;
    }
    for (Controller* c : shown_->controllers()) {
        if (c->classInfo().findOperation("back") >= 0) {
            c->run("back");
        }
    }
}

void CardLayer::endFrame() {
    if (!closing_) {
        return;
    }
    closing_ = false;
    shown_.reset();
    showNext();
}

void CardLayer::showNext() {
    if (waiting_.empty() || !maker_) {
        return;
    }
    const std::string card = waiting_.front();
    waiting_.pop_front();
    // A card that cannot be made is not shown at all, rather than half.
    try {
        shown_ = maker_(card);
        for (Controller* c : shown_->controllers()) {
            c->create();
        }
    } catch (...) {
        shown_.reset();
        throw;
    }
}

} // namespace burger
