#pragma once

namespace burger {

class Camera;
class Renderer;
class Scene;

// Draws a scene depth first in child order, the last child on top, as the camera fits
// it to the screen; the same for the window and for screenshots.
void drawScene(const Scene& scene, const Camera& camera, Renderer& renderer);

} // namespace burger
