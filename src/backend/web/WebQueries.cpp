#include "backend/web/WebQueries.hpp"

#include "platform/Components.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

#include <emscripten.h>

#include <string>

namespace burger {

namespace {
Engine* engine = nullptr;
} // namespace

void WebQueries::answerFrom(Engine& e) { engine = &e; }

} // namespace burger

extern "C" {

EMSCRIPTEN_KEEPALIVE double burger_time() { return burger::engine ? burger::engine->now() : 0.0; }

EMSCRIPTEN_KEEPALIVE double burger_frame() {
    return burger::engine ? static_cast<double>(burger::engine->frameNumber()) : 0.0;
}

// "X Y SHOWN": the canvas pixel a play script's tap on the object would press (its
// collider's centre, else its position) and whether it is in view; "" when the scene has
// no object of that name.
EMSCRIPTEN_KEEPALIVE const char* burger_locate(const char* name) {
    static std::string answer;
    answer.clear();
    const burger::SceneObject* o = burger::engine ? burger::engine->scene().find(name) : nullptr;
    if (o) {
        const burger::Collider* c = o->collider();
        const burger::Vec2 world = c ? c->worldBounds().centre : burger::Vec2{o->position().x, o->position().y};
        const burger::Vec2 p = burger::engine->camera().worldToScreen(world);
        answer = std::to_string(p.x) + " " + std::to_string(p.y) + " " + (o->activeInHierarchy() ? "1" : "0");
    }
    return answer.c_str();
}

} // extern "C"
