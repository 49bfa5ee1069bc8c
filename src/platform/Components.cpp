/*
 * Gives scene objects their pictures, hit shapes, taps, holds and sounds. The parts that react to
 * coming into view keep what the last look saw and act on the change from hidden to shown, so they
 * depend on being looked at regularly. Guards and holds measure time on the game clock they are
 * given. A plain tap and a completed hold both end in Button::tap, which runs the operation on the
 * target controller by name.
 */
#include "platform/Components.hpp"

#include "platform/AudioOutput.hpp"
#include "platform/Controller.hpp"
#include "platform/GameServices.hpp"
#include "platform/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace burger {

Image::Image(SceneObject& owner, std::string sprite, Vec2 size)
    : owner_(owner), sprite_(std::move(sprite)), size_(size) {}

void Image::setFillAmount(float fill) { fill_ = std::clamp(fill, 0.0f, 1.0f); }

Collider::Collider(SceneObject& owner, Shape shape, Vec2 size, Vec2 offset)
    : owner_(owner), shape_(shape), size_(size), offset_(offset) {}

// The offset goes through the whole transform, the size only through its scale. A circle stays a
// circle by taking the larger scale: diameter 10 scaled by 2 and 3 gives radius 15.
Collider::Bounds Collider::worldBounds() const {
    const Affine world = owner_.worldTransform();
    const Vec2 scale = world.axisScale();
    const Vec2 centre = world.apply(offset_);
    if (shape_ == Shape::Circle) {
        const float r = size_.x * 0.5f * std::max(scale.x, scale.y);
        return {shape_, centre, {r, r}};
    }
    return {shape_, centre, {size_.x * 0.5f * scale.x, size_.y * 0.5f * scale.y}};
}

bool Collider::contains(Vec2 p) const {
    const Bounds b = worldBounds();
    const Vec2 d = p - b.centre;
    if (b.shape == Shape::Circle) {
        return d.x * d.x + d.y * d.y <= b.half.x * b.half.x;
    }
    return std::fabs(d.x) <= b.half.x && std::fabs(d.y) <= b.half.y;
}

bool Collider::overlap(const Bounds& a, const Bounds& b) {
    if (a.shape == Shape::Box && b.shape == Shape::Box) {
        return std::fabs(a.centre.x - b.centre.x) <= a.half.x + b.half.x &&
               std::fabs(a.centre.y - b.centre.y) <= a.half.y + b.half.y;
    }
    if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
        const Vec2 d = a.centre - b.centre;
        const float r = a.half.x + b.half.x;
        return d.x * d.x + d.y * d.y <= r * r;
    }
    const Bounds& box = a.shape == Shape::Box ? a : b;
    const Bounds& circle = a.shape == Shape::Box ? b : a;
    // The point of the box nearest the circle's centre. For a box from -5 to 5 on both axes and a
    // circle of radius 3 at (8, 0) it is (5, 0): the squared distance 9 equals the squared radius,
    // and touching edges count as overlap.
    const float nx = std::clamp(circle.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x);
    const float ny = std::clamp(circle.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y);
    const float dx = circle.centre.x - nx;
    const float dy = circle.centre.y - ny;
    return dx * dx + dy * dy <= circle.half.x * circle.half.x;
}

PressGuard::PressGuard(const SceneObject& owner, double seconds, const GameServices& clock)
    : owner_(owner), seconds_(seconds), clock_(clock), wasShown_(owner.activeInHierarchy()), shownAt_(clock.now) {}

void PressGuard::lookWhetherShown() {
    const bool shown = owner_.activeInHierarchy();
    // Only the change stamps the time; stamping at every look would hold presses off for as long
    // as the object shows.
    if (shown && !wasShown_) {
        shownAt_ = clock_.now;
    }
    wasShown_ = shown;
}

// Shown since the last look means shown this very frame, by an earlier input of it.
bool PressGuard::holdsOff() const { return !wasShown_ || clock_.now - shownAt_ < seconds_; }

Button::Button(SceneObject& owner, std::string operation, Controller& target)
    : owner_(owner), operation_(std::move(operation)), target_(target) {}

void Button::tap() {
    tapped_ = true;
    target_.run(operation_);
}

// A repeated call during one press keeps the first start time. setHold must have come before, as
// clock_ is null until then.
void Button::holdBegan() {
    if (!heldSince_) {
        heldSince_ = clock_->now;
        ranThisHold_ = false;
    }
}

void Button::lookWhetherHeld() {
    // Game time adds up in steps of a frame: the last step of a second may fall a hair short of it.
    constexpr double step = 1e-6;
    if (heldSince_ && !ranThisHold_ && clock_->now - *heldSince_ >= holdSeconds_ - step) {
        // Marked before the tap, so that a look made from within the operation cannot run it
        // twice.
        ranThisHold_ = true;
        tap();
    }
}

// Capped because a press may outlast its time: 3 seconds on a 2 second hold give 1, not 1.5.
double Button::holdProgress() const {
    return heldSince_ ? std::min(1.0, (clock_->now - *heldSince_) / holdSeconds_) : 0.0;
}

AudioSource::AudioSource(SceneObject& owner, std::string sound, float volume, AudioOutput& output)
    : owner_(owner), sound_(std::move(sound)), volume_(volume), output_(output) {}

void AudioSource::play() {
    ++plays_;
    output_.play(sound_, volume_);
}

// Belongs before the first look: wasShown_ starts false, so an object already in view would play
// then.
void AudioSource::settleShown() { wasShown_ = owner_.activeInHierarchy(); }

void AudioSource::lookWhetherShown() {
    const bool shown = owner_.activeInHierarchy();
    if (shown && !wasShown_) {
        play();
    }
    wasShown_ = shown;
}

TapResponse::TapResponse(SceneObject& owner, std::string sound, float volume, AudioOutput& output, std::string clip)
    : owner_(owner), sound_(owner, std::move(sound), volume, output), clip_(std::move(clip)) {}

void TapResponse::tap() {
    sound_.play();
    if (!clip_.empty()) {
        owner_.animator()->play(clip_);
    }
}

} // namespace burger
