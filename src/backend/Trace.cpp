/*
 * Writes what a run did as JSON lines. sceneState() and handGesture() build the details of a
 * record, and writeTraceLine() stamps them and puts them on the stream; writeTraceEnd() joins the
 * two for the last record. Nothing is kept between calls.
 */
#include "backend/Trace.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/ShowingHand.hpp"

namespace burger {

void writeTraceLine(std::ostream& out, const char* event, nlohmann::json details, double time, long long frame) {
    // `details` is this call's own copy. A key of the same name already in it is overwritten.
    details["event"] = event;
    details["time"] = time;
    details["frame"] = frame;
    out << details.dump() << '\n';
}

nlohmann::json sceneState(const Scene& scene) {
    nlohmann::json fills = nlohmann::json::object();
    for (const auto& object : scene.objects()) {
        const Image* image = object->image();
        if (image && image->fillAmount() < 1.0f && !fills.contains(object->name())) {
            fills[object->name()] = image->fillAmount();
        }
    }
    return {{"scene", scene.name()}, {"fills", std::move(fills)}};
}

nlohmann::json handGesture(const HandGesture& g) {
    const bool drag = g.kind == HandGesture::Kind::Drag;
    // `to` is followed only for a drag; a tap writes null there.
    return {{"kind", drag ? "drag" : "tap"},
            {"from", g.from->name()},
            {"to", drag ? nlohmann::json(g.to->name()) : nlohmann::json()},
            {"fromAt", {g.fromAt.x, g.fromAt.y}},
            {"toAt", {g.toAt.x, g.toAt.y}}};
}

void writeTraceEnd(std::ostream& out, const Engine& engine) {
    writeTraceLine(out, "end", sceneState(engine.scene()), engine.now(), engine.frameNumber());
}

} // namespace burger
