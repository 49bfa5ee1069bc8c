#pragma once

#include "platform/ControllerRegistry.hpp"

#include <array>

namespace burger {

// The grown-ups' gate, a card over the game: a sum drawn in digit pictures and four
// answer buttons. The right answer lets the waiting web address open, a wrong one or the
// close button drops it. Each showing deals a new sum, its answers from left to right in
// rising order, so only one who reads the sum and adds finds the right button. The back
// key drops it too.
class parentalgate : public Controller {
public:
    SceneObject* first = nullptr;  // the sum's two numbers
    SceneObject* second = nullptr;
    SceneObject* answer = nullptr; // the right answer's button, its number the button's first child
    SceneObject* wrong1 = nullptr; // the wrong answers' buttons, likewise
    SceneObject* wrong2 = nullptr;
    SceneObject* wrong3 = nullptr;

    static void describe(ClassBuilder<parentalgate>& c);

    void prepare() override;
    void create() override;
    void rightanswer();
    void wronganswer();
    void close();
    // The back key: as the close button.
    void back();

private:
    std::array<SceneObject*, 4> buttons() const { return {answer, wrong1, wrong2, wrong3}; }
    // Where the four buttons stand, from left to right.
    std::array<Vec3, 4> slots_{};
};

} // namespace burger
