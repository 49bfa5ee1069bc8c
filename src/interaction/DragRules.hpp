#pragma once

#include "interaction/DragStep.hpp"

#include <string_view>
#include <vector>

namespace burger {

// What one draggable class is, as data for the one mechanism all of them share.
struct DragRules {
    // When the item learns where it rests.
    enum class Capture {
        WhenStarted,    // when its object starts
        AfterAnimation, // the first frame its own animator's state has played through once
        Never,
    };
    // What a drag end does.
    enum class Release { Return, Stay };
    // How the item keeps that it has reached its target (its `Onecollide`).
    enum class Reached {
        NotKept, // nothing kept
        Kept,    // kept, read by nobody
        DragGate, // the placement runs at each drag event once reached
        EndGate, // a drag end once reached also switches the item's own image off
    };

    float depth = 950; // distance from the camera at which the item follows the pointer
    std::string_view target; // exact, case-sensitive name of the object to reach
    Capture capture = Capture::WhenStarted;
    Release release = Release::Return;
    bool returnOnAnyContact = false; // touching anything first sends it back to rest
    Reached reached = Reached::Kept;

    std::vector<DragStep> afterCapture{}; // once the resting place is known
    std::vector<DragStep> beforeMove{};   // at each drag event, before following the pointer
    std::vector<DragStep> afterMove{};    // at each drag event, after following it
    std::vector<DragStep> heldPlacement{}; // after those, once reached, for a DragGate class
    std::vector<DragStep> afterReturn{};  // at a drag end, after going back
    std::vector<DragStep> onReach{};      // when it begins touching its target
};

} // namespace burger
