#include "platform/SceneDrawer.hpp"

#include "platform/Camera.hpp"
#include "platform/Renderer.hpp"
#include "platform/Scene.hpp"

#include <algorithm>
#include <vector>

namespace burger {

namespace {

struct DrawContext {
    const Camera& camera;
    Renderer& renderer;
    float pixelsPerUnit;
    const Pulse& pulse;
};

void drawParticles(const ParticleSystem& system, const DrawContext& ctx, float opacity) {
    const ParticleSettings& s = system.settings();
    for (const ParticleSystem::Particle& p : system.particles()) {
        const float u = p.age / p.lifetime;
        const float size = (s.sizeStart + (s.sizeEnd - s.sizeStart) * u) * ctx.pixelsPerUnit;
        Colour colour = p.colour;
        // Fade out over the last third of a particle's life.
        const float fade = std::clamp((1.0f - u) * 3.0f, 0.0f, 1.0f) * opacity;
        colour.a = static_cast<std::uint8_t>(static_cast<float>(colour.a) * fade);
        ctx.renderer.drawParticle(s.shape, ctx.camera.worldToScreen(p.position), size, colour);
    }
}

void drawObject(const SceneObject& object, const Affine& parentWorld, float parentOpacity, const DrawContext& ctx) {
    if (!object.activeSelf()) {
        return;
    }
    Affine world = parentWorld * object.localTransform();
    if (ctx.pulse.covers(object)) {
        world = world * Affine::compose({0, 0}, 0, {ctx.pulse.scale, ctx.pulse.scale});
    }
    const float opacity = parentOpacity * object.opacity();
    if (const Image* image = object.image(); image && image->enabled() && opacity > 0.0f) {
        const Vec2 axis = world.axisScale();
        const Vec2 base = image->size() * ctx.pixelsPerUnit;
        const SpriteDraw draw{&image->sprite(),
                              ctx.camera.worldToScreen({world.tx, world.ty}),
                              {base.x * axis.x, base.y * axis.y},
                              base,
                              world.rotationDegrees(),
                              opacity,
                              image->fillAmount()};
        ctx.renderer.drawSprite(draw);
    }
    if (const ParticleSystem* particles = object.particles()) {
        drawParticles(*particles, ctx, opacity);
    }
    for (const SceneObject* child : object.children()) {
        drawObject(*child, world, opacity, ctx);
    }
}

// The object's index among its parent's children at each level, from the root down.
// drawObject visits objects in the lexicographic order of these paths: a parent first
// (its path is a prefix of its children's), then each child's subtree in child order.
std::vector<std::size_t> drawPath(const SceneObject& object) {
    std::vector<std::size_t> path;
    for (const SceneObject* o = &object; o->parent() != nullptr; o = o->parent()) {
        const auto& siblings = o->parent()->children();
        path.push_back(static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

void drawObjects(const Scene& scene, const Camera& camera, Renderer& renderer, const Pulse& pulse) {
    const DrawContext ctx{camera, renderer, camera.pixelsPerUnit(), pulse};
    for (const SceneObject* child : scene.root().children()) {
        drawObject(*child, Affine{}, 1.0f, ctx);
    }
}

} // namespace

bool drawnOver(const SceneObject& a, const SceneObject& b) { return drawPath(b) < drawPath(a); }

void drawScene(const Scene& scene, const Camera& camera, Renderer& renderer, const Pulse& pulse) {
    renderer.clear(scene.background);
    drawObjects(scene, camera, renderer, pulse);
}

void drawCard(const Scene& card, const Camera& camera, Renderer& renderer) { drawObjects(card, camera, renderer, {}); }

} // namespace burger
