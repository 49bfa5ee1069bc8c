// One of the game's pictures drawn through the renderer's transforms: the input is a line
// of numbers, which picture (its place among the art folder's, in name order), its scale
// (x and y, either mirrored), its turn in degrees, how much it pulses (drawn scaled, as
// what moves is; 0 for not), its size in world units and where it stands. Drawn in
// software on a 960 x 640 screen whatever the transform: a crash, an allocation over the
// bound or a draw that takes too long is a finding. (The pictures are the game's own:
// what an SVG may hold is the check's and the scene fuzz target's.)
#include "FuzzText.hpp"

#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"
#include "platform/BoundedFile.hpp"
#include "platform/Camera.hpp"
#include "platform/Components.hpp"
#include "platform/RestingHint.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDrawer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

namespace {

struct Transform {
    float picture = 0, scaleX = 1, scaleY = 1, rotation = 0, pulse = 0, width = 100, height = 100, x = 480, y = 320;
};

// The line's numbers; false where one is missing or not finite.
bool readTransform(const std::string& line, Transform& t) {
    std::istringstream in(line);
    for (float* v : {&t.picture, &t.scaleX, &t.scaleY, &t.rotation, &t.pulse, &t.width, &t.height, &t.x, &t.y}) {
        if (!(in >> *v) || !std::isfinite(*v)) return false;
    }
    return true;
}

// The game's pictures, by name, and their text, read once.
const std::vector<std::pair<std::string, std::string>>& pictures() {
    static const auto all = [] {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(BURGER_ASSET_DIR) + "/art")) {
            if (entry.path().extension() == ".svg") {
                found.emplace_back(entry.path().stem().string(),
                                   *burger::readBoundedFile(entry.path().string(), burger::FileKind::Picture));
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Transform transform;
    const Transform* t = &transform;
    // An image's own size is bounded where a scene is read; its transform is what is fuzzed.
    if (!readTransform(burger::fuzz::text(data, size), transform) || t->width <= 0 || t->height <= 0 ||
        t->width > 2048 || t->height > 2048) {
        return 0;
    }
    const auto& all = pictures();
    const auto& picture = all[static_cast<std::size_t>(std::fabs(std::fmod(t->picture, static_cast<float>(all.size()))))];

    burger::Assets assets("fuzz");
    assets.setSource([&picture](const std::string&, burger::FileKind) { return std::optional<std::string>(picture.second); },
                     [](const std::string&) { return true; });
    burger::Scene scene("picture");
    burger::SceneObject& object = scene.createObject("picture", scene.root());
    object.setImage(std::make_unique<burger::Image>(object, picture.first, burger::Vec2{t->width, t->height}));
    object.setScale({t->scaleX, t->scaleY});
    object.setRotation(t->rotation);
    object.setLocalPosition({t->x, t->y, 0});
    burger::Pulse pulse;
    if (t->pulse != 0) pulse = {{&object}, t->pulse};

    static SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    static SDL_Renderer* software = SDL_CreateSoftwareRenderer(screen);
    burger::Camera camera;
    camera.setViewport(960, 640);
    burger::SdlRenderer renderer(software, assets);
    renderer.reportMissesTo([](const std::string&) {});
    burger::drawScene(scene, camera, renderer, pulse);
    renderer.endFrame();
    return 0;
}
