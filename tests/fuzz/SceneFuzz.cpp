// Any text as a scene file: read, checked, made with the game's own controllers, run for a
// few frames as a scene change would and drawn after each. Refusing it with a GameError is
// the only acceptable way out.
#include "FuzzText.hpp"

#include "app/GameControllers.hpp"
#include "backend/headless/Recorder.hpp"
#include "platform/Assets.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/GameError.hpp"
#include "platform/Renderer.hpp"
#include "platform/SceneDrawer.hpp"

#include <map>
#include <optional>

namespace {

const burger::ControllerRegistry& registry() {
    static const burger::ControllerRegistry r = [] {
        burger::ControllerRegistry made;
        burger::registerGameControllers(made);
        return made;
    }();
    return r;
}

// The game's own files, read from disk once: every input looks up sprites, sounds and
// the scenes it may change to among them.
std::optional<std::string> gameFile(const std::string& path, burger::FileKind kind) {
    static std::map<std::string, std::optional<std::string>> files;
    const auto [it, added] = files.try_emplace(path);
    if (added) it->second = burger::readBoundedFile(path, kind);
    return it->second;
}

// Takes what the drawer gives as a screen would, drawing nothing.
class UnseenRenderer : public burger::Renderer {
public:
    void clear(burger::Colour) override {}
    void drawSprite(const burger::SpriteDraw&) override {}
    void drawParticle(const std::string&, burger::Vec2, float, burger::Colour) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string scene = burger::fuzz::text(data, size);
    burger::Assets assets(BURGER_ASSET_DIR);
    assets.addSceneFolder("fuzz");
    assets.setSource(
        [&scene](const std::string& path, burger::FileKind kind) -> std::optional<std::string> {
            if (path == "fuzz/input.json") return scene;
            return gameFile(path, kind);
        },
        [](const std::string& path) { return path == "fuzz/input.json" || burger::fileExists(path); });
    burger::Recorder recorder;
    burger::RecordingDevice device(recorder);
    burger::RecordingAudio audio(recorder);
    burger::RecordingAdService ads(recorder);
    try {
        burger::Engine engine(assets, registry(), device, audio, ads);
        engine.start("input");
        // Long enough steps for its timers, clips and particles to come round once.
        UnseenRenderer screen;
        for (int i = 0; i < 3; ++i) {
            engine.frame(0.5);
            burger::drawScene(engine.scene(), engine.camera(), screen, engine.restingPulse(), engine.flourishes());
        }
    } catch (const burger::GameError&) {
    }
    return 0;
}
