#pragma once

namespace burger {

class SceneObject;

// A ring drawn in segments that fills or drains (a press held, a wait running out): an
// object holding its segments, clockwise from the top, each an image.
class SegmentRing {
public:
    // A scene error naming `field` unless `ring` is built so.
    static void check(const SceneObject* ring, const char* field);
    // Shows the first `part` (0 to 1) of the segments, the rest hidden.
    static void show(SceneObject& ring, double part);
};

} // namespace burger
