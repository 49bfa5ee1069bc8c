// A picture drawn through the renderer's transforms: the input's first line is its scale
// (x and y, either mirrored), its turn in degrees, whether it pulses (drawn scaled, as what
// moves is), its size in world units and where it stands; the rest is its SVG text. Drawn
// in software on a 960 x 640 screen, whatever the transform, with a picture that cannot be
// drawn left out: a crash, an allocation over the bound or a draw that takes too long is
// a finding.
#include "FuzzText.hpp"

#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"
#include "platform/Camera.hpp"
#include "platform/Components.hpp"
#include "platform/RestingHint.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDrawer.hpp"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace {

struct Transform {
    float scaleX = 1, scaleY = 1, rotation = 0, pulse = 0, width = 100, height = 100, x = 480, y = 320;
};

// The first line's numbers; false where one is missing or not finite.
bool readTransform(const std::string& line, Transform& t) {
    std::istringstream in(line);
    for (float* v : {&t.scaleX, &t.scaleY, &t.rotation, &t.pulse, &t.width, &t.height, &t.x, &t.y}) {
        if (!(in >> *v) || !std::isfinite(*v)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = burger::fuzz::text(data, size);
    const std::size_t end = input.find('\n');
    Transform transform;
    const Transform* t = &transform;
    // An image's own size is bounded where a scene is read; its transform is what is fuzzed.
    if (end == std::string::npos || !readTransform(input.substr(0, end), transform) || t->width <= 0 ||
        t->height <= 0 || t->width > 2048 || t->height > 2048) {
        return 0;
    }
    const std::string svg = input.substr(end + 1);

    burger::Assets assets("fuzz");
    assets.setSource([&svg](const std::string&, burger::FileKind) { return std::optional<std::string>(svg); },
                     [](const std::string&) { return true; });
    burger::Scene scene("picture");
    burger::SceneObject& object = scene.createObject("picture", scene.root());
    object.setImage(std::make_unique<burger::Image>(object, "picture", burger::Vec2{t->width, t->height}));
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
