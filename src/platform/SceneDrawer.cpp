#include "platform/SceneDrawer.hpp"

#include "platform/Camera.hpp"
#include "platform/Controller.hpp"
#include "platform/Renderer.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace burger {

namespace {

// What is in the hand is drawn after the rest of the scene, with all it carries, a little
// larger and over a soft shadow, as if lifted off the table; an item gliding home after
// the hand let it go is drawn after the rest too, so it passes over what it crosses. Drawn
// only: the scene's own order (what its controllers and tests read) stays as it is.
struct Lift {
    static constexpr float scale = 1.08f;
    // The shadow's picture, its size a part of the item's, and how far below its centre.
    static const std::string& shadow() {
        static const std::string name = "shadow_small";
        return name;
    }
    static constexpr float shadowWidth = 0.95f;
    static constexpr float shadowHeight = 0.28f; // of its width
    static constexpr float shadowDrop = 0.56f;   // of the item's height: just under its lifted bottom

    // Where an item's drawing waits, as the traversal reached it.
    struct Held {
        const SceneObject* object;
        Affine parentWorld;
        Vec2 parentRest;
        float parentOpacity;
    };
    std::vector<const SceneObject*> carried; // of the scene's controllers
    std::vector<const SceneObject*> gliding;
    std::vector<Held> waiting;
    bool drawing = false;               // the lifted items now, after the rest
    const SceneObject* raising = nullptr; // the one of them drawn now, in the hand

    Lift(const Scene& scene, const Flourishes& flourishes) {
        for (const Controller* c : scene.controllers()) {
            if (c->enabled() && c->carried()) carried.push_back(&c->object());
        }
        for (const DrawOffset& glide : flourishes.offsets) {
            gliding.push_back(glide.object);
        }
    }
    bool inHand(const SceneObject& object) const {
        return std::find(carried.begin(), carried.end(), &object) != carried.end();
    }
    bool holds(const SceneObject& object) const {
        return !drawing && (inHand(object) || std::find(gliding.begin(), gliding.end(), &object) != gliding.end());
    }
};

struct DrawContext {
    const Camera& camera;
    Renderer& renderer;
    float pixelsPerUnit;
    const Pulse& pulse;
    const Flourishes& flourishes;
    Lift& lift;
};

void drawParticles(const ParticleSystem& system, const DrawContext& ctx, float opacity) {
    const ParticleSettings& s = system.settings();
    for (const ParticleSystem::Particle& p : system.particles()) {
        const float u = p.age / p.lifetime;
        // Size runs in a straight line over the particle's life: from 16 to 4 units, it is 10 at
        // half life.
        const float size = (s.sizeStart + (s.sizeEnd - s.sizeStart) * u) * ctx.pixelsPerUnit;
        Colour colour = p.colour;
        // Fade out over the last third of a particle's life.
        const float fade = std::clamp((1.0f - u) * 3.0f, 0.0f, 1.0f) * opacity;
        // At nine tenths of its life a particle's fade is 0.3, so with full object opacity an
        // alpha of 200 comes down to about 60.
        colour.a = static_cast<std::uint8_t>(static_cast<float>(colour.a) * fade);
        ctx.renderer.drawParticle(s.shape, ctx.camera.worldToScreen(p.position), size, colour);
    }
}

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

SpriteDraw spriteDraw(const std::string& sprite, Vec2 size, const Affine& world, Vec2 restScale, float opacity,
                      float fill, bool fixed, const Camera& camera) {
    // The drawn size follows the world scale, pulse and animation included, while the raster size
    // follows only the scale at rest, so it stays the same while the object swells. The result
    // points at the sprite name rather than copying it, so that string must outlive the draw.
    const Vec2 base = size * camera.pixelsPerUnit();
    return {&sprite,
            camera.worldToScreen({world.tx, world.ty}),
            times(base, world.axisScale()),
            times(base, {std::abs(restScale.x), std::abs(restScale.y)}),
            world.rotationDegrees(),
            opacity,
            fill,
            fixed};
}

// `restScale` is the scale of the parents at rest: without their animations and the pulse.
void drawObject(const SceneObject& object, const Affine& parentWorld, Vec2 parentRest, bool parentFixed,
                float parentOpacity, const DrawContext& ctx) {
    if (!object.activeSelf()) {
        return;
    }
    if (ctx.lift.holds(object)) {
        ctx.lift.waiting.push_back({&object, parentWorld, parentRest, parentOpacity});
        return;
    }
    Affine world = parentWorld * object.localTransform();
    const bool pulsed = ctx.pulse.covers(object);
    if (pulsed) {
        world = world * Affine::compose({0, 0}, 0, {ctx.pulse.scale, ctx.pulse.scale});
    }
    const bool lifted = &object == ctx.lift.raising;
    if (lifted) {
        world = world * Affine::compose({0, 0}, 0, {Lift::scale, Lift::scale});
    }
    const Vec2 shift = ctx.flourishes.offsetOf(object);
    const bool shifted = shift.x != 0 || shift.y != 0;
    world.tx += shift.x; // in the world's own units, whatever its parents' scale
    world.ty += shift.y;
    const bool fixed =
        parentFixed && !pulsed && !lifted && !shifted && !(object.animator() && object.animator()->moves());
    const Vec2 rest = times(parentRest, object.animator() ? object.animator()->restScale() : object.scale());
    const float opacity = parentOpacity * object.opacity();
    if (const Image* image = object.image(); image && image->enabled() && opacity > 0.0f) {
        ctx.renderer.drawSprite(
            spriteDraw(image->sprite(), image->size(), world, rest, opacity, image->fillAmount(), fixed, ctx.camera));
    }
    if (const ParticleSystem* particles = object.particles()) {
        drawParticles(*particles, ctx, opacity);
    }
    for (const SceneObject* child : object.children()) {
        drawObject(*child, world, rest, fixed, opacity, ctx);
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

// A soft shadow under the bottom of a lifted item's picture, on the table it left.
void drawShadow(const Lift::Held& held, const DrawContext& ctx) {
    const Image* image = held.object->image();
    const float opacity = held.parentOpacity * held.object->opacity();
    if (!image || !image->enabled() || opacity <= 0.0f) {
        return;
    }
    const Affine world = held.parentWorld * held.object->localTransform();
    const Vec2 size = times(image->size(), world.axisScale());
    const float width = size.x * Lift::shadowWidth;
    const Vec2 centre{world.tx, world.ty + size.y * Lift::shadowDrop};
    const Affine shadow = Affine::compose(centre, 0, {1, 1});
    const Vec2 shadowSize{width, width * Lift::shadowHeight};
    ctx.renderer.drawSprite(spriteDraw(Lift::shadow(), shadowSize, shadow, {1, 1}, opacity, 1.0f, false, ctx.camera));
}

void drawObjects(const Scene& scene, const Camera& camera, Renderer& renderer, const Pulse& pulse,
                 const Flourishes& flourishes) {
    Lift lift(scene, flourishes);
    const DrawContext ctx{camera, renderer, camera.pixelsPerUnit(), pulse, flourishes, lift};
    for (const SceneObject* child : scene.root().children()) {
        drawObject(*child, Affine{}, {1, 1}, true, 1.0f, ctx);
    }
    lift.drawing = true;
    for (const Lift::Held& held : lift.waiting) {
        const bool inHand = lift.inHand(*held.object);
        if (inHand) drawShadow(held, ctx);
        lift.raising = inHand ? held.object : nullptr;
        drawObject(*held.object, held.parentWorld, held.parentRest, false, held.parentOpacity, ctx);
    }
    for (const ParticleSystem* burst : flourishes.bursts) {
        drawParticles(*burst, ctx, 1.0f);
    }
}

// Collects the images whose visibility equals `shown`, so the two calls together cover each image
// in the definition exactly once. The draws point into `def`, which must outlive them.
std::vector<SpriteDraw> definedSprites(const SceneDef& def, const Camera& camera, bool shown) {
    struct Placed {
        Affine world;
        Vec2 rest;
        float opacity;
        bool shown;
        bool fixed;
    };
    std::vector<std::vector<std::size_t>> children(def.objects.size());
    std::vector<std::size_t> roots;
    // Parents are stored as indices, so the child lists are gathered first; siblings keep the
    // order they have in the definition.
    for (std::size_t i = 0; i < def.objects.size(); ++i) {
        (def.objects[i].parent ? children[*def.objects[i].parent] : roots).push_back(i);
    }
    std::vector<SpriteDraw> draws;
    // A lambda cannot name itself, so it is passed to itself as `self` to recurse.
    const auto visit = [&](auto& self, std::size_t i, const Placed& parent) -> void {
        const SceneDef::ObjectDef& o = def.objects[i];
        const Placed p{parent.world * Affine::compose({o.position.x, o.position.y}, o.rotation, o.scale),
                       times(parent.rest, o.scale), parent.opacity * o.opacity, parent.shown && o.active,
                       parent.fixed && !(o.clips && clipsMove(*o.clips))};
        // An image counts as hidden if it is disabled, if its object or an ancestor is inactive,
        // or if opacity multiplied down the tree reaches 0.
        const bool imageShown = p.shown && o.image && o.image->enabled && p.opacity > 0.0f;
        if (o.image && imageShown == shown) {
            // A hidden one is made ready as it shows once faded in and filled.
            draws.push_back(spriteDraw(o.image->sprite, o.image->size, p.world, p.rest, shown ? p.opacity : 1.0f,
                                       shown ? o.image->fill : 1.0f, p.fixed, camera));
        }
        for (const std::size_t child : children[i]) {
            self(self, child, p);
        }
    };
    for (const std::size_t root : roots) {
        visit(visit, root, Placed{Affine{}, {1, 1}, 1.0f, true, true});
    }
    return draws;
}

// Lifted, the hand is drawn a little larger about its fingertip, as a finger nearer the eye;
// its art is rendered at its resting size whatever the lift.
SpriteDraw handDraw(const HandPose& pose, const Camera& camera) {
    constexpr float liftGrowth = 0.12f;
    const float scale = 1.0f + liftGrowth * pose.lift;
    const Vec2 tipToCentre = (Vec2{0.5f, 0.5f} - ShowingHand::fingertipInPicture) * (ShowingHand::size * scale);
    const Vec2 base = Vec2{ShowingHand::size, ShowingHand::size} * camera.pixelsPerUnit();
    return {&ShowingHand::sprite, camera.worldToScreen(pose.fingertip + tipToCentre), base * scale, base, 0.0f,
            pose.opacity, 1.0f, false};
}

} // namespace

Vec2 Flourishes::offsetOf(const SceneObject& object) const {
    for (const DrawOffset& o : offsets) {
        if (o.object == &object) {
            return o.offset;
        }
    }
    return {0, 0};
}

std::vector<SpriteDraw> firstFrameSprites(const SceneDef& def, const Camera& camera) {
    return definedSprites(def, camera, true);
}

std::vector<SpriteDraw> hiddenSprites(const SceneDef& def, const Camera& camera) {
    std::vector<SpriteDraw> draws = definedSprites(def, camera, false);
    draws.push_back(handDraw({{0, 0}, 0.0f, 1.0f}, camera));
    return draws;
}

// Paths compare level by level: {0, 2} comes after its parent {0} and before {1}, so the child is
// over its parent and under the parent's next sibling. Both objects must belong to the same tree;
// an object is not over itself.
bool drawnOver(const SceneObject& a, const SceneObject& b) { return drawPath(b) < drawPath(a); }

void drawScene(const Scene& scene, const Camera& camera, Renderer& renderer, const Pulse& pulse,
               const Flourishes& flourishes) {
    renderer.clear(scene.background);
    drawObjects(scene, camera, renderer, pulse, flourishes);
    if (flourishes.hand && flourishes.hand->opacity > 0.0f) {
        renderer.drawSprite(handDraw(*flourishes.hand, camera));
    }
    renderer.endFrame();
}

void drawCard(const Scene& card, const Camera& camera, Renderer& renderer) {
    drawObjects(card, camera, renderer, {}, {});
    renderer.flush();
}

} // namespace burger
