/*
 * Takes the chicken through the pan in a chain of timed calls. Reaching `friban` swaps the raw
 * piece for `chiken2` and shows `Botton`; onclick then runs the first frying, whose end brings out
 * the salt and, later, `Botton2`. onclick2 runs the second frying, which ends with the hint
 * `chikenpointer`. No state is stored besides which objects and images are on, so the order rests
 * on the delays and on each button appearing only when its turn comes.
 */
#include "steps/scene6/chikendrag.hpp"

namespace burger {

namespace {
// Every touch of the pan asks for the video again, a repeated one within a drag too.
const DragRules chikendragRules{.target = "friban",
    .afterMove = {hide("pointer")},
    .onReach = {show("Botton"), ownImageOff(), hide("lock1"), show("chiken2"), hide("meet1"), show("pointer2"),
        hide("grid"), hide("meet"), rewardedVideo1()}};
}

chikendrag::chikendrag() : DraggableItem(chikendragRules) {}

void chikendrag::describe(ClassBuilder<chikendrag>& c) {
    BURGER_FIELD(c, chiken2);
    BURGER_FIELD(c, chikenpointer);
    BURGER_FIELD(c, meet1);
    BURGER_FIELD(c, meet);
    BURGER_FIELD(c, grid);
    BURGER_FIELD(c, pointer);
    BURGER_FIELD(c, pointer2);
    BURGER_FIELD(c, progressbarA);
    BURGER_FIELD(c, progressbarB);
    BURGER_FIELD(c, salt1);
    BURGER_FIELD(c, saltpointer);
    BURGER_FIELD(c, lock1);
    BURGER_FIELD(c, powerbotton3);
    BURGER_FIELD(c, powerbotton2);
    BURGER_FIELD(c, chiken3);
    BURGER_FIELD(c, bottonpointer);
    BURGER_FIELD(c, bottonpointer2);
    BURGER_FIELD(c, progressbarC);
    BURGER_FIELD(c, chiken4);
    BURGER_FIELD(c, Botton2);
    BURGER_FIELD(c, Botton);
    BURGER_FIELD(c, oilspread);
    BURGER_OPERATION(c, onclick);
    BURGER_OPERATION(c, onclick2);
    BURGER_OPERATION(c, powerbottondeactive);
    BURGER_OPERATION(c, chiken3getactive);
    BURGER_OPERATION(c, saltpointergetactive);
    BURGER_OPERATION(c, chiken4getactive);
    BURGER_OPERATION(c, progressbardeactived);
    BURGER_OPERATION(c, progressbardeactive);
    BURGER_OPERATION(c, chikenpointergetactive);
}

// The three objects must carry an image, because powerbottondeactive and chiken4getactive switch
// those images off without checking for them.
void chikendrag::prepare() {
    DraggableItem::prepare();
    require(progressbarA, FieldKind::Image, "progressbarA");
    require(progressbarB, FieldKind::Image, "progressbarB");
    require(chiken3, FieldKind::Image, "chiken3");
}

// Counted from the tap, `chiken3` appears at 3 s, the bars and `powerbotton2` go at 4 s, and the
// salt hint comes with `Botton2` at 6 s.
void chikendrag::onclick() {
    powerbotton2->setActive(true);
    pointer2->setActive(false);
    progressbarA->setActive(true);
    schedule(&chikendrag::chiken3getactive, 3.0);
    schedule(&chikendrag::powerbottondeactive, 4.0);
}

// From this tap, `chiken4` replaces `chiken3` at 3 s, and at 4 s the bar goes and the hint shows.
void chikendrag::onclick2() {
    powerbotton3->setActive(true);
    bottonpointer->setActive(false);
    bottonpointer2->setActive(false);
    progressbarC->setActive(true);
    schedule(&chikendrag::chiken4getactive, 3.0);
}

// Only the images of the two bars are switched off; their objects stay active. The salt is out at
// once, 2 s ahead of its hint.
void chikendrag::powerbottondeactive() {
    powerbotton2->setActive(false);
    meet1->setActive(false);
    progressbarA->image()->setEnabled(false);
    progressbarB->image()->setEnabled(false);
    schedule(&chikendrag::saltpointergetactive, 2.0);
    salt1->setActive(true);
}

void chikendrag::chiken3getactive() { chiken3->setActive(true); }

// Salting is the player's choice: the second power button comes with the salt's hint.
void chikendrag::saltpointergetactive() {
    saltpointer->setActive(true);
    Botton2->setActive(true);
}

// `chiken3` loses its image but stays active, so the cooked piece is not drawn together with the
// one before it.
void chikendrag::chiken4getactive() {
    chiken3->image()->setEnabled(false);
    chiken4->setActive(true);
    schedule(&chikendrag::progressbardeactived, 1.0);
}

void chikendrag::progressbardeactived() {
    oilspread->setActive(false);
    progressbarC->setActive(false);
    chikenpointer->setActive(true);
}

// Bound to nothing in the step's scene: a scene event may end the second frying with it.
void chikendrag::progressbardeactive() {
    // Unlike progressbardeactived, this ending leaves `oilspread` as it is and holds the hint back
    // for another second.
    progressbarC->setActive(false);
    schedule(&chikendrag::chikenpointergetactive, 1.0);
    powerbotton3->setActive(false);
}

void chikendrag::chikenpointergetactive() { chikenpointer->setActive(true); }

} // namespace burger
