#pragma once

#include "platform/RestingHint.hpp"
#include "platform/ShowingHand.hpp"
#include "platform/TouchFeedback.hpp"

#include <optional>

#include <vector>

namespace burger {

class Camera;
class ParticleSystem;
class Renderer;
class Scene;
struct SceneDef;
class SceneObject;
struct SpriteDraw;

// What the game draws to answer and lead the child beside the scene's own state, changing
// nothing in it: objects drawn away from where they stand (an item gliding home), bursts
// drawn over the whole scene (a cheer), and the showing hand over all of it.
struct Flourishes {
    std::vector<DrawOffset> offsets;
    std::vector<const ParticleSystem*> bursts;
    std::optional<HandPose> hand;

    Vec2 offsetOf(const SceneObject& object) const;
};

// Draws a scene depth first in child order, the last child on top, as the camera fits
// it to the screen; the same for the window and for screenshots. The items of `pulse` are
// drawn at its scale about their centres, with all they carry; the objects of
// `flourishes` shifted by their offsets, with all they carry, its bursts over it all and
// the showing hand, where it shows, over them.
// Art is rendered at the size it is drawn at, but for the part that animations and the
// pulse scale, so that a picture at rest is drawn at its own size, unscaled.
void drawScene(const Scene& scene, const Camera& camera, Renderer& renderer, const Pulse& pulse = {},
               const Flourishes& flourishes = {});
// Draws a card over what is drawn already, in the same order, without clearing; all of it
// is on screen when it returns.
void drawCard(const Scene& card, const Camera& camera, Renderer& renderer);

// The pictures a scene made from `def` draws in its first frame, as drawScene draws them,
// for making its art ready before it is loaded. They point into `def`.
std::vector<SpriteDraw> firstFrameSprites(const SceneDef& def, const Camera& camera);
// The pictures of the rest of its objects, hidden at first, as they would be drawn where
// they stand in `def`, and the showing hand's: what may come into view later.
std::vector<SpriteDraw> hiddenSprites(const SceneDef& def, const Camera& camera);

// Whether `a` comes after `b` in drawScene's order, so is drawn over it where they
// overlap: a child after its parent, a later child after an earlier one and everything
// under it. Only the order: an inactive object keeps its place. Both of one scene.
bool drawnOver(const SceneObject& a, const SceneObject& b);

} // namespace burger
