#pragma once

#include "platform/ControllerRegistry.hpp"

#include <vector>

namespace burger {

// The grown-ups' gate, a card over the game: a sum of two two-digit numbers drawn in
// digit pictures, and a pad of ten digit keys, an undo key and a tick. The answer is
// keyed in, two digits, and the tick gives it: the right one lets the waiting web
// address open, a wrong one or the close button drops it. A child tapping at random keys
// the right two digits and then the tick rarely; three wrong answers in a row lock the
// gate for a minute, and the card then shows a padlock and a ring draining as the minute
// runs, and no keys. Each showing deals a new sum. The back key drops it too.
class parentalgate : public Controller {
public:
    SceneObject* first = nullptr;    // the sum's two numbers
    SceneObject* second = nullptr;
    SceneObject* entry = nullptr;    // the answer keyed in so far: two places of ten digits
    SceneObject* question = nullptr; // the sum, the entry and the keys: hidden while locked
    SceneObject* lockout = nullptr;  // the padlock and its ring: shown while locked
    SceneObject* ring = nullptr;     // the lock's ring, the part of the minute still to run

    static constexpr int least = 12; // each number of the sum, 12 to 49
    static constexpr int choices = 38;

    static void describe(ClassBuilder<parentalgate>& c);

    void prepare() override;
    void create() override;
    void update() override;
    void key(int digit);
    void undo();
    void enter();
    void close();
    // The back key: as the close button.
    void back();

    // The keys a person presses, in turn, to give the right answer ("rightanswer") or a
    // wrong one ("wronganswer") from the entry as it stands: the play scripts' taps.
    std::vector<const SceneObject*> pressesFor(std::string_view answer) const override;

private:
    void showEntry();
    int sum_ = 0;
    std::vector<int> keyed_;
};

} // namespace burger
