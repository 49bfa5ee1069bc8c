#pragma once

#include "platform/RestingHint.hpp"

namespace burger {

class Camera;
class Renderer;
class Scene;
class SceneObject;

// Draws a scene depth first in child order, the last child on top, as the camera fits
// it to the screen; the same for the window and for screenshots. The items of `pulse` are
// drawn at its scale about their centres, with all they carry.
void drawScene(const Scene& scene, const Camera& camera, Renderer& renderer, const Pulse& pulse = {});
// Draws a card over what is drawn already, in the same order, without clearing.
void drawCard(const Scene& card, const Camera& camera, Renderer& renderer);

// Whether `a` comes after `b` in drawScene's order, so is drawn over it where they
// overlap: a child after its parent, a later child after an earlier one and everything
// under it. Only the order: an inactive object keeps its place. Both of one scene.
bool drawnOver(const SceneObject& a, const SceneObject& b);

} // namespace burger
