/*
 * Shows cards one at a time, in the order asked for. close only marks the shown card, and endFrame
 * destroys it and brings up the next, so a card's own controller can ask for the close while it is
 * still running.
 */
#include "platform/CardLayer.hpp"

#include "platform/Controller.hpp"
#include "platform/Scene.hpp"

#include <algorithm>

namespace burger {

CardLayer::CardLayer() = default;
CardLayer::~CardLayer() = default;

void CardLayer::show(const std::string& card) {
    waiting_.push_back(card);
    // A closing card still counts as shown here, so the new one waits for endFrame.
    if (!shown_) {
        showNext();
    }
}

bool CardLayer::holds(const std::string& card) const {
    const bool showsIt = shown_ && !closing_ && shown_->name() == card;
    return showsIt || std::find(waiting_.begin(), waiting_.end(), card) != waiting_.end();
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
    holding_ = false;
    shown_.reset();
    showNext();
}

void CardLayer::showNext() {
    if (waiting_.empty() || !maker_) {
        return;
    }
    const std::string card = waiting_.front();
    // Taken off the queue before it is made, so a card that fails is not tried again.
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
