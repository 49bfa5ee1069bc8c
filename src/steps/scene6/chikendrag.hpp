#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The raw chicken of the frying step, disabled until the oil is poured: into the pan, and
// its two fryings with the power buttons `Botton` and `Botton2`; salting between them is
// the player's choice.
class chikendrag : public DraggableItem {
public:
    chikendrag();
    static void describe(ClassBuilder<chikendrag>& c);

    SceneObject *chiken2 = nullptr, *chikenpointer = nullptr, *meet1 = nullptr, *meet = nullptr, *grid = nullptr,
                *pointer = nullptr, *pointer2 = nullptr, *progressbarA = nullptr, *progressbarB = nullptr,
                *salt1 = nullptr, *saltpointer = nullptr, *lock1 = nullptr, *powerbotton3 = nullptr,
                *powerbotton2 = nullptr, *chiken3 = nullptr, *bottonpointer = nullptr, *bottonpointer2 = nullptr,
                *progressbarC = nullptr, *chiken4 = nullptr, *Botton2 = nullptr, *Botton = nullptr,
                *oilspread = nullptr;

    void prepare() override;
    void onclick();
    void onclick2();
    void powerbottondeactive();
    void chiken3getactive();
    void saltpointergetactive();
    void chiken4getactive();
    void progressbardeactived();
    void progressbardeactive();
    void chikenpointergetactive();
};

} // namespace burger
