#pragma once

#include "interaction/DraggableItem.hpp"

namespace burger {

// The cheese of the fridge step, and the fridge's own button that opens it.
class cheespointer : public DraggableItem {
public:
    cheespointer();
    static void describe(ClassBuilder<cheespointer>& c);

    SceneObject *frigdhobject = nullptr, *cheespointer1 = nullptr, *eggpointer = nullptr, *cheesShadow = nullptr,
                *egglock = nullptr, *fridghgetopen = nullptr, *fridghclose = nullptr, *jugpointer1 = nullptr,
                *fridghpointer = nullptr, *frighobjectitems = nullptr, *chees2 = nullptr, *pointers = nullptr,
                *locks = nullptr;
    AudioSource* buttonaudio = nullptr;

    void create() override;
    void fridghopen();
};

} // namespace burger
