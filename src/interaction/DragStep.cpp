/*
 * Turns steps that name fields into steps that hold the objects found, so that running them needs
 * no lookup by name. Whatever a step lacks is thrown as a GameError here, before any step of the
 * list has run.
 */
#include "interaction/DragStep.hpp"

#include "platform/Controller.hpp"
#include "platform/GameError.hpp"
#include "platform/SceneObject.hpp"

namespace burger {

std::vector<BoundStep> bindSteps(const std::vector<DragStep>& steps, const Controller& owner) {
    std::vector<BoundStep> bound;
    bound.reserve(steps.size());
    const std::string where = "drag rules: ";
    for (const DragStep& step : steps) {
        // The text is a view of the step's own characters, so these must outlive the bound step.
        BoundStep b{step.action, nullptr, step.selection, step.subject, step.value};
        switch (step.action) {
        case DragStep::Action::Log:
        case DragStep::Action::Select:
        case DragStep::Action::RewardedVideo1:
        case DragStep::Action::RewardedVideo2: break;
        case DragStep::Action::OwnImageOff:
            if (!owner.object().image()) {
                throw GameError(where + "image: a step switches the item's own image off, and the object has none");
            }
            break;
        // An action without a case of its own lands here, so a new one is taken to name a field.
        default: {
            const FieldInfo* field = owner.classInfo().findField(std::string(step.subject));
            if (!field) {
                throw GameError(where + "field '" + std::string(step.subject) + "': a step names it, and the class has no such field");
            }
            b.object = field->boundObject(owner);
            if (!b.object) {
                throw GameError(where + "field '" + std::string(step.subject) + "' is not bound");
            }
            // Running the step uses the animator without a null test and relies on this check.
            if (step.action == DragStep::Action::AnimatorOff && !b.object->animator()) {
                throw GameError(where + "field '" + std::string(step.subject) + "': object '" + b.object->name() +
                                "' has no animator to stop");
            }
            if (step.action == DragStep::Action::StopIfPlaying && !b.object->particles()) {
                throw GameError(where + "field '" + std::string(step.subject) + "': object '" + b.object->name() +
                                "' has no particle system to stop");
            }
        }
        }
        bound.push_back(b);
    }
    return bound;
}

} // namespace burger
