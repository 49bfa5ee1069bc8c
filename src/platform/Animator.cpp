/*
 * Plays keyframe clips on one object and moves between them as named states. The first advance
 * records the object's pose as the anchor, and each later pose is worked out from that anchor and
 * not from the previous frame, so changes don't pile up. Advancing and playing both end in the
 * same routine, which samples the current clip and writes only the tracks that have keys.
 */
#include "platform/Animator.hpp"

#include "platform/GameError.hpp"
#include "platform/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace burger {

Vec2 Track::sample(float t, bool smooth) const {
    // Needs at least one key; callers test for an empty track first.
    if (keys.size() == 1 || t <= keys.front().time) {
        return {keys.front().a, keys.front().b};
    }
    if (t >= keys.back().time) {
        return {keys.back().a, keys.back().b};
    }
    // Finds the first key later than t. The returns above leave t strictly between the first and
    // last key, so both neighbours exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](float v, const Key& k) { return v < k.time; });
    const Key& k1 = *next;
    const Key& k0 = *(next - 1);
    // With keys at 1 and 3 and t at 1.5, u is 0.25, which smoothing turns into 0.15625.
    float u = (t - k0.time) / std::max(k1.time - k0.time, 1e-6f);
    if (smooth) {
        u = u * u * (3.0f - 2.0f * u);
    }
    return {k0.a + (k1.a - k0.a) * u, k0.b + (k1.b - k0.b) * u};
}

bool clipsMove(const std::vector<Clip>& clips) {
    return std::any_of(clips.begin(), clips.end(), [](const Clip& c) {
        return !c.offset.empty() || !c.scale.empty() || !c.rotation.empty();
    });
}

Animator::Animator(SceneObject& owner, std::vector<Clip> clips)
    : owner_(owner), clips_(std::move(clips)), moves_(clipsMove(clips_)) {}

const std::string& Animator::currentState() const { return clips_[current_].name; }

double Animator::normalizedTime() const { return timeInState_ / clips_[current_].length; }

void Animator::advance(double dt) {
    // The first call leaves dt uncounted, so the clip is shown from its very start.
    if (!anchor_) {
        anchor_ = Anchor{owner_.localPosition(), owner_.scale(), owner_.rotation(), owner_.opacity()};
    } else {
        timeInState_ += dt;
    }
    const Clip& clip = clips_[current_];
    if (!clip.loop && !clip.next.empty() && timeInState_ >= clip.length) {
        const auto next = std::find_if(clips_.begin(), clips_.end(),
                                       [&](const Clip& c) { return c.name == clip.next; });
        // Time past the end carries over: a clip of length 1 left at 1.05 starts the next at 0.05.
        timeInState_ -= clip.length;
        current_ = static_cast<std::size_t>(next - clips_.begin());
    }
    apply();
}

void Animator::play(const std::string& clip) {
    const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == clip; });
    if (found == clips_.end()) {
        throw GameError("object '" + owner_.name() + "': its animator has no clip '" + clip + "'");
    }
    current_ = static_cast<std::size_t>(found - clips_.begin());
    timeInState_ = 0;
    // Before its first frame the animator knows no resting pose yet: that frame writes it.
    if (anchor_) {
        apply();
    }
}

Vec2 Animator::restScale() const { return anchor_ ? anchor_->scale : owner_.scale(); }

void Animator::apply() {
    const Clip& clip = clips_[current_];
    float t = static_cast<float>(timeInState_);
    // Only the sampling time wraps or stops. A loop of 2 seconds at time 5 is sampled at 1, while
    // its normalized time reads 2.5.
    t = clip.loop ? std::fmod(t, clip.length) : std::min(t, clip.length);
    if (!clip.offset.empty()) {
        const Vec2 o = clip.offset.sample(t, clip.smooth);
        owner_.setLocalPosition({anchor_->position.x + o.x, anchor_->position.y + o.y, anchor_->position.z});
    }
    if (!clip.scale.empty()) {
        const Vec2 s = clip.scale.sample(t, clip.smooth);
        owner_.setScale({anchor_->scale.x * s.x, anchor_->scale.y * s.y});
    }
    if (!clip.rotation.empty()) {
        owner_.setRotation(anchor_->rotation + clip.rotation.sample(t, clip.smooth).x);
    }
    if (!clip.opacity.empty()) {
        owner_.setOpacity(anchor_->opacity * clip.opacity.sample(t, clip.smooth).x);
    }
}

} // namespace burger
