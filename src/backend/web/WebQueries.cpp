#include "backend/web/WebQueries.hpp"

#include "platform/Components.hpp"
#include "platform/Controller.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/SoundSwitch.hpp"

#include <emscripten.h>

#include <string>
#include <vector>

namespace burger {

namespace {
Engine* engine = nullptr;

// As a play script names it: an object by name, or "=class.operation", the object whose
// button runs that operation (one in view first); a card over the game first.
const SceneObject* find(const std::string& selector) {
    std::vector<const Scene*> scenes;
    if (const Scene* card = engine->card()) scenes.push_back(card);
    scenes.push_back(&engine->scene());
    const SceneObject* found = nullptr;
    for (const Scene* scene : scenes) {
        if (!selector.starts_with('=')) {
            if (const SceneObject* o = scene->find(selector)) return o;
            continue;
        }
        for (const auto& o : scene->objects()) {
            const Button* b = o->button();
            if (b && "=" + b->target().className() + "." + b->operation() == selector) {
                if (o->activeInHierarchy()) return o.get();
                if (!found) found = o.get();
            }
        }
    }
    return found;
}

// The presses of a whole answer, "=class.answer", that its controller names.
std::vector<const SceneObject*> presses(const std::string& selector) {
    const auto dot = selector.find('.');
    if (!selector.starts_with('=') || dot == std::string::npos) return {};
    std::vector<const Scene*> scenes;
    if (const Scene* card = engine->card()) scenes.push_back(card);
    scenes.push_back(&engine->scene());
    for (const Scene* scene : scenes) {
        if (const Controller* c = scene->findController(selector.substr(1, dot - 1))) {
            if (auto found = c->pressesFor(selector.substr(dot + 1)); !found.empty()) return found;
        }
    }
    return {};
}
} // namespace

void WebQueries::answerFrom(Engine& e) { engine = &e; }

} // namespace burger

extern "C" {

EMSCRIPTEN_KEEPALIVE double burger_time() { return burger::engine ? burger::engine->now() : 0.0; }

// Whether the game's sound switch is on.
EMSCRIPTEN_KEEPALIVE int burger_sound() { return burger::engine && burger::engine->services().sound.on() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE double burger_frame() {
    return burger::engine ? static_cast<double>(burger::engine->frameNumber()) : 0.0;
}

// "X Y SHOWN": the canvas pixel a play script's tap on the object would press (its
// collider's centre, else its position) and whether it is in view; "" when there is no
// such object. A whole answer of several presses ("=parentalgate.rightanswer") gives
// each press in turn, separated by ";".
EMSCRIPTEN_KEEPALIVE const char* burger_locate(const char* selector) {
    static std::string answer;
    answer.clear();
    if (!burger::engine) return answer.c_str();
    std::vector<const burger::SceneObject*> objects;
    if (const burger::SceneObject* o = burger::find(selector)) {
        objects.push_back(o);
    } else {
        objects = burger::presses(selector);
    }
    for (const burger::SceneObject* o : objects) {
        const burger::Collider* c = o->collider();
        const burger::Vec2 world = c ? c->worldBounds().centre : burger::Vec2{o->position().x, o->position().y};
        const burger::Vec2 p = burger::engine->camera().worldToScreen(world);
        if (!answer.empty()) answer += ";";
        answer += std::to_string(p.x) + " " + std::to_string(p.y) + " " + (o->activeInHierarchy() ? "1" : "0");
    }
    return answer.c_str();
}

} // extern "C"
