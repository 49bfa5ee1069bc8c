#pragma once

#include "platform/Affine.hpp"
#include "platform/Animator.hpp"
#include "platform/Components.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/Vec.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace burger {

class Celebration;
class Controller;

// An object of a scene: a name, an own active flag, a position relative to its parent,
// a place among its parent's children, and optional components and controllers.
class SceneObject {
public:
    SceneObject(std::string name, int order);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    // Place in the scene file, which is the order controllers run in.
    int order() const { return order_; }

    bool activeSelf() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool activeInHierarchy() const;

    // World position; setting it moves the object there whatever its parent.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localPosition() const { return local_; }
    void setLocalPosition(Vec3 local) { local_ = local; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }

    Affine localTransform() const;
    Affine worldTransform() const;

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void addChild(SceneObject& child);
    // Makes this the last child of its parent, so it is drawn above its siblings.
    void bringToFront();

    Image* image() const { return image_.get(); }
    Collider* collider() const { return collider_.get(); }
    Button* button() const { return button_.get(); }
    Animator* animator() const { return animator_.get(); }
    ParticleSystem* particles() const { return particles_.get(); }
    AudioSource* audio() const { return audio_.get(); }
    TapResponse* tapResponse() const { return tapResponse_.get(); }
    Celebration* celebration() const { return celebration_.get(); }
    const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }

    void setImage(std::unique_ptr<Image> c) { image_ = std::move(c); }
    void setCollider(std::unique_ptr<Collider> c) { collider_ = std::move(c); }
    void setButton(std::unique_ptr<Button> c) { button_ = std::move(c); }
    void setAnimator(std::unique_ptr<Animator> c) { animator_ = std::move(c); }
    void setParticles(std::unique_ptr<ParticleSystem> c) { particles_ = std::move(c); }
    void setAudio(std::unique_ptr<AudioSource> c) { audio_ = std::move(c); }
    void setTapResponse(std::unique_ptr<TapResponse> c) { tapResponse_ = std::move(c); }
    void setCelebration(std::unique_ptr<Celebration> c);
    Controller& addController(std::unique_ptr<Controller> controller);

    ShownBy shownBy() const { return shownBy_; }
    void setShownBy(ShownBy shownBy) { shownBy_ = shownBy; }
    // Where a hint pointer's finger points, in its own units; none for other objects.
    const std::optional<Vec2>& fingertip() const { return fingertip_; }
    void setFingertip(std::optional<Vec2> tip) { fingertip_ = tip; }

private:
    std::string name_;
    int order_;
    bool active_ = true;
    Vec3 local_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    float opacity_ = 1;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;

    std::unique_ptr<Image> image_;
    std::unique_ptr<Collider> collider_;
    std::unique_ptr<Button> button_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<ParticleSystem> particles_;
    std::unique_ptr<AudioSource> audio_;
    std::unique_ptr<TapResponse> tapResponse_;
    std::unique_ptr<Celebration> celebration_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    ShownBy shownBy_ = ShownBy::None;
    std::optional<Vec2> fingertip_;
};

} // namespace burger
