#pragma once

#include "app/GameControllers.hpp"
#include "backend/headless/Recorder.hpp"
#include "platform/Assets.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/GameError.hpp"
#include "platform/Scene.hpp"
#include "interaction/DropAndReturnItem.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace burger::test {

// What the probe controllers saw, in order: "create a", "start a", "update a",
// "ping a", "drag a", "dragEnd a", "contact a b" ("a" the probe's object).
inline std::vector<std::string>& events() {
    static std::vector<std::string> log;
    return log;
}

// The events logged since the last call (only those starting with `kind`, if given);
// the log is emptied either way.
inline std::vector<std::string> takeEvents(const std::string& kind = "") {
    std::vector<std::string> out;
    for (const std::string& e : events()) {
        if (e.starts_with(kind)) out.push_back(e);
    }
    events().clear();
    return out;
}

// A controller that writes down every hook and operation that reaches it.
class probe : public Controller {
public:
    template <class T>
    static void describeProbe(ClassBuilder<T>& c) {
        BURGER_OPERATION(c, ping);
        BURGER_OPERATION(c, pong);
        BURGER_OPERATION(c, hide);
        BURGER_OPERATION(c, leave);
    }
    static void describe(ClassBuilder<probe>& c) { describeProbe(c); }
    void create() override { note("create"); }
    void start() override { note("start"); }
    void update() override {
        if (logUpdates) note("update");
    }
    void contact(SceneObject& other) override { note("contact", other.name()); }
    void ping() { note("ping"); }
    void pong() { note("pong"); }
    void hide() { object().setActive(false); }
    void leave() { loadScene("other"); }
    // A member the class leaves out of its description: no scene or call may run it.
    void undescribed() {}

    // Scheduling is protected in controllers; tests schedule through these.
    void later(void (probe::*op)(), double delay) { schedule(op, delay); }
    void every(void (probe::*op)(), double delay, double period) { scheduleRepeating(op, delay, period); }
    void nameAhead(std::string_view scene) { prepareScene(scene); }

    static inline bool logUpdates = false;

protected:
    void note(const std::string& what, const std::string& extra = "") {
        events().push_back(what + " " + object().name() + (extra.empty() ? "" : " " + extra));
    }
};

// A probe that takes drags and follows the pointer at depth 950, as the game's items do.
class dragprobe : public probe {
public:
    static void describe(ClassBuilder<dragprobe>& c) { describeProbe(c); }
    bool takesDrag() const override { return true; }
    void drag(const PointerEvent& e) override {
        object().setPosition(camera().screenToWorld({e.screen.x, e.screen.y, 950}));
        note("drag");
    }
    void dragEnd(const PointerEvent&) override { note("dragEnd"); }
};

// A fresh engine for one test: scenes given as JSON text (or the game's own files),
// time stepped by hand, nothing on screen.
class TestWorld {
public:
    TestWorld() : assets(BURGER_ASSET_DIR), device(recorder), audio(recorder), ads(recorder) {
        registerGameControllers(registry);
        registry.add<probe>("probe");
        registry.add<dragprobe>("dragprobe");
        assets.addSceneFolder("memory");
        assets.setSource(
            [this](const std::string& path, FileKind kind) -> std::optional<std::string> {
                if (const auto it = files.find(path); it != files.end()) return it->second;
                return readBoundedFile(path, kind);
            },
            [this](const std::string& path) { return files.contains(path) || fileExists(path); });
        events().clear();
        probe::logUpdates = false;
    }

    // Adds a scene that the engine can load by name.
    void scene(const std::string& name, const std::string& json) { files["memory/" + name + ".json"] = json; }

    Engine& start(const std::string& name) {
        engine = std::make_unique<Engine>(assets, registry, device, audio, ads);
        engine->start(name);
        return *engine;
    }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    SceneObject& object(const std::string& name) {
        SceneObject* o = engine->scene().find(name);
        if (!o) throw std::runtime_error("test: no object " + name);
        return *o;
    }
    // The pointer, in world units, each followed by one frame as a finger would.
    Vec2 screen(Vec2 world) const { return engine->camera().worldToScreen(world); }
    Vec2 at(const std::string& name) {
        const Vec3 p = object(name).position();
        return {p.x, p.y};
    }
    void press(Vec2 world, int pointer = 0) {
        engine->pointerPress(pointer, screen(world));
        frames(1);
    }
    void move(Vec2 world, int pointer = 0) {
        engine->pointerMove(pointer, screen(world));
        frames(1);
    }
    void release(Vec2 world, int pointer = 0) {
        engine->pointerRelease(pointer, screen(world));
        frames(1);
    }

    template <class T = probe>
    T& controllerOf(const std::string& name, std::size_t index = 0) {
        return static_cast<T&>(*object(name).controllers().at(index));
    }

    std::map<std::string, std::string> files;
    ControllerRegistry registry;
    Assets assets;
    Recorder recorder;
    RecordingDevice device;
    RecordingAudio audio;
    RecordingAdService ads;
    std::unique_ptr<Engine> engine;
};

} // namespace burger::test
