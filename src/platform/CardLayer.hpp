#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace burger {

class Scene;

// A card over the running scene (the grown-ups' gate, a demo ad): a small scene of its
// own, drawn above everything, that takes every press while it shows, so nothing under
// it is pressed. It outlives scene changes under it. One card shows at a time; a card
// asked for while another shows waits its turn.
class CardLayer {
public:
    using Maker = std::function<std::unique_ptr<Scene>(const std::string& card)>;

    CardLayer();
    ~CardLayer();
    CardLayer(const CardLayer&) = delete;
    CardLayer& operator=(const CardLayer&) = delete;

    // Engine side: how a card's scene is made, as a scene change makes one.
    void setMaker(Maker maker) { maker_ = std::move(maker); }

    // Shows the card (a scene name) now, or after the cards before it.
    void show(const std::string& card);
    // The card that shows goes at the end of the frame, the next waiting one comes.
    void close();
    // The back key on the card: its controllers' operation "back" runs, where they have one.
    void back();
    // The card that shows holds the scene under it still until it goes (a pause): no
    // presses, updates, contacts, animations or calls, and the scene's clock stopped.
    void holdScene() { holding_ = shown_ != nullptr; }
    bool holdsScene() const { return holding_; }

    bool showing() const { return shown_ != nullptr; }
    // Whether the card shows now or waits its turn.
    bool holds(const std::string& card) const;
    Scene* shown() const { return shown_.get(); }

    // Engine side, once a frame after everything else: a closed card goes.
    void endFrame();

private:
    void showNext();

    Maker maker_;
    std::unique_ptr<Scene> shown_;
    bool closing_ = false;
    bool holding_ = false;
    std::deque<std::string> waiting_;
};

} // namespace burger
