#pragma once

#include "platform/Animator.hpp"
#include "platform/Components.hpp"
#include "platform/ParticleSystem.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace burger {

class Assets;
class ControllerRegistry;
class ClassInfo;
struct FieldInfo;
class GameServices;
class Scene;

// A scene file, read and checked: every class, field, operation, reference, sprite and
// sound it names exists, so that making the scene from it cannot fail half-way.
struct SceneDef {
    struct ImageDef {
        std::string sprite;
        Vec2 size;
        bool enabled = true;
        bool touchable = true;
        float fill = 1;
    };
    struct ColliderDef {
        Collider::Shape shape;
        Vec2 size;
        Vec2 offset;
    };
    struct ButtonDef {
        std::size_t controllerObject; // index of the object whose controller runs
        std::size_t controllerIndex;  // which controller of that object
        std::string operation;
        float guard = 0; // seconds after the object comes into view that it takes no press
        float hold = 0;  // seconds a press must be held for the button to run; 0: a tap runs it
    };
    struct ControllerDef {
        const ClassInfo* info;
        bool enabled = true;
        std::vector<std::pair<const FieldInfo*, std::size_t>> fields; // field, object index
    };
    struct ObjectDef {
        std::string name;
        std::optional<std::size_t> parent;
        bool active = true;
        Vec3 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float opacity = 1;
        std::optional<ImageDef> image;
        std::optional<ColliderDef> collider;
        std::optional<ButtonDef> button;
        std::optional<std::vector<Clip>> clips;
        bool animatorEnabled = true;
        std::optional<ParticleSettings> particles;
        bool particlesPlaying = false;
        std::optional<std::string> sound;
        float volume = 1;
        bool soundWhenShown = false;
        struct TapDef {
            std::string sound;
            float volume = 1;
            std::string clip;
        };
        std::optional<TapDef> tap;
        // What the showing hand makes of the object; None for nothing of its own.
        ShownBy shownBy = ShownBy::None;
        std::optional<Vec2> fingertip; // a hint pointer's fingertip, in its own units
        struct CelebrationDef {
            std::string sound;
            float volume = 1;
            Vec2 at;
            ParticleSettings burst;
        };
        std::optional<CelebrationDef> celebration;
        std::vector<ControllerDef> controllers;
    };

    std::string name;
    std::string file;
    float cameraZ = 0;
    Colour background{0, 0, 0, 255};
    std::string music; // the loop played while the scene runs; empty for none
    std::vector<ObjectDef> objects;
};

// The largest screen the game is made for, and the most pixels a side of a picture may
// be drawn at on it: as large as the largest screen side the game opens (a picture
// drawn larger is rasterised smaller than its size and drawn scaled, and shows little).
constexpr int largestScreenWidth = 3840;
constexpr int largestScreenHeight = 2160;
constexpr float maxDrawnPixels = 8192;

// The largest size, in world units, that object `index`'s picture is drawn at: its image's
// size by the scales of it and of each parent, each at the most its animations take it to.
Vec2 largestDrawnSize(const SceneDef& def, std::size_t index);

class SceneLoader {
public:
    SceneLoader(const Assets& assets, const ControllerRegistry& registry);

    // The checked definition of a scene, read once and kept.
    const SceneDef& definition(const std::string& sceneName);
    // Reads a scene from text, for checks and tests; `file` names it in errors.
    SceneDef parse(const std::string& sceneName, const std::string& file, const std::string& text) const;

    std::unique_ptr<Scene> instantiate(const SceneDef& def, GameServices& services) const;

private:
    const Assets& assets_;
    const ControllerRegistry& registry_;
    std::map<std::string, SceneDef> cache_;
};

} // namespace burger
