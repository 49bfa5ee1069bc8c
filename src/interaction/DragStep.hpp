#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace burger {

class Controller;
class SceneObject;

// One step a draggable item takes at a moment of its drag, naming the class's own field
// it acts on ("front grid3", "hide pointer2"), so that a class's steps are a list of data.
struct DragStep {
    enum class Action { Show, Hide, Front, AnimatorOff, StopIfPlaying, OwnImageOff, Log, Select, RewardedVideo1, RewardedVideo2 };
    Action action;
    std::string_view subject;          // a field of the class, or a log line
    std::int32_t value = 0;            // for Select: the code written
    std::int32_t* selection = nullptr; // for Select: the order selection written
};

constexpr DragStep show(std::string_view field) { return {DragStep::Action::Show, field}; }
constexpr DragStep hide(std::string_view field) { return {DragStep::Action::Hide, field}; }
constexpr DragStep front(std::string_view field) { return {DragStep::Action::Front, field}; }
constexpr DragStep animatorOff(std::string_view field) { return {DragStep::Action::AnimatorOff, field}; }
// Stops the particle system of the named field if it is playing; the steps after it in
// the same list run only when it was, so an effect's end can bring its own changes.
constexpr DragStep stopIfPlaying(std::string_view field) { return {DragStep::Action::StopIfPlaying, field}; }
// The item's own image off: it stays, and can still be dragged and touch things, unseen.
constexpr DragStep ownImageOff() { return {DragStep::Action::OwnImageOff, {}}; }
constexpr DragStep logLine(std::string_view line) { return {DragStep::Action::Log, line}; }
// Records the player's choice in an order selection.
constexpr DragStep choose(std::int32_t* selection, std::int32_t code) {
    return {DragStep::Action::Select, {}, code, selection};
}
// A rewarded video from the first or the second ad network.
constexpr DragStep rewardedVideo1() { return {DragStep::Action::RewardedVideo1, {}}; }
constexpr DragStep rewardedVideo2() { return {DragStep::Action::RewardedVideo2, {}}; }

// A step with what it names found among one controller's bound fields.
struct BoundStep {
    DragStep::Action action;
    SceneObject* object = nullptr;
    std::int32_t* selection = nullptr;
    std::string_view text;
    std::int32_t value = 0;
};

// Finds what each step names; an unknown field, a field with nothing bound or an object
// lacking what the step acts on is an error naming the field.
std::vector<BoundStep> bindSteps(const std::vector<DragStep>& steps, const Controller& owner);

} // namespace burger
