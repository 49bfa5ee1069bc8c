/*
 * Turns a scene's JSON text into a checked SceneDef, then builds live Scene objects from that
 * definition. definition() finds, reads and parses a scene and caches the result. parse() reads
 * the camera and music itself and hands the object list to Parser, which appends objects parent
 * first and sets aside names that can only be looked up once the whole list is known; resolve()
 * then settles them into indices. instantiate() depends on that order and on those indices: it
 * creates the objects in one pass, wires fields and buttons in a second, and lets the controllers
 * check themselves last. Bad data ends in a GameError that says where it was found.
 */
#include "platform/SceneLoader.hpp"

#include "platform/Assets.hpp"
#include "platform/Camera.hpp"
#include "platform/Celebration.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/GameError.hpp"
#include "platform/GameServices.hpp"
#include "platform/JsonFields.hpp"
#include "platform/MusicRecipe.hpp"
#include "platform/Scene.hpp"
#include "platform/SoundSynth.hpp"

#include <cmath>
#include <set>

namespace burger {

namespace {

// Shapes that need no picture. Any other shape name in a particle system is taken as a sprite and
// must pass requireSprite().
const std::set<std::string> builtInParticleShapes{"circle", "star", "drop", "heart"};

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// A file a field names, or none where it is not there; one that is refused fails the field.
std::optional<std::string> readOrFail(const Assets& assets, const std::string& path, FileKind kind, const JsonFields& f,
                                      const char* field) {
    // A missing file comes back as an empty optional, so the caller can word its own message with
    // the path it looked for. A FileRefused becomes an error on the given field; other exceptions
    // pass through.
    try {
        return assets.read(path, kind);
    } catch (const FileRefused& e) {
        f.fail(field, e.what());
    }
}

// A name as an error line can show it: a NUL as \0.
std::string printable(const std::string& s) {
    // The replacement matters because an error text read back through what() is a C string and
    // would end at the first NUL, hiding the rest of the message.
    std::string shown;
    for (const char c : s) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return shown;
}

// What one scene may hold, so that no data file can make the game hang or exhaust memory.
// Today's scenes stay far inside: 6 levels, 94 objects, 20 colliders, 72 live particles.
constexpr int maxDepth = 64;              // levels of children; the loader recurses once a level
// Tested before an object is added, so 10000 objects pass and the next one is refused.
constexpr std::size_t maxObjects = 10000; // per scene
// Pairs grow with the square of the count: 2000 colliders make 2000 x 1999 / 2 = 1,999,000 pairs.
constexpr std::size_t maxColliders = 2000; // per scene; contacts are checked pair by pair
// A side of an image in world units: twice the 960-unit world, room for backgrounds that
// overhang it (the widest is 1600). Art is rasterised at screen size, 4 pixels a unit at
// most on a 3840 x 2160 screen, so 8192 pixels a side at most.
constexpr Bounds imageSide{0, 2048};
// Limits a box's sides and, halved to 1024, a circle's radius. The spread of a particle system
// uses it too.
constexpr Bounds colliderSide{0, 2048};
constexpr Bounds particleBurst{0, 1000};
constexpr Bounds particleRate{0, 1000}; // per second
constexpr Bounds particleLifetime{0, 10}; // seconds
constexpr Bounds particleDuration{0, 60}; // seconds
// Compared with an estimate worked out from burst, rate, lifetime and duration in
// particleSettings(), not with a running count.
constexpr int maxLiveParticles = 2000;    // one system's, at the most it can have at once
constexpr Bounds fraction{0, 1};
// Shared by a button's 'guard' and its 'hold'.
constexpr Bounds guardSeconds{0, 60};

// What a scene file names but can only be checked once every object is known.
struct PendingField {
    // Object and controller are positions in def_.objects and in that object's controllers, not
    // pointers, because both vectors may still move their contents while the scene is being read.
    std::size_t object;
    std::size_t controller;
    const FieldInfo* field;
    std::string target;
    std::string where;
};
// A button's class and operation are already known to exist when this is queued; which controller
// in the scene runs them is still open. As above, 'where' is the start of the error message, kept
// because the JSON is no longer at hand in resolve().
struct PendingButton {
    std::size_t object;
    std::string className;
    std::string operation;
    std::string on; // object whose controller runs it; empty: the first of that class
    float guard;
    float hold;
    std::string where;
};

// Reads the objects of one scene into the SceneDef it was given. Call objects() for the whole list
// first and resolve() once after it. The name set, the collider count and the pending lists add up
// over the scene, so each scene needs a new Parser. The assets, registry and definition are held
// by reference and must outlive it.
class Parser {
public:
    Parser(const Assets& assets, const ControllerRegistry& registry, SceneDef& def)
        : assets_(assets), registry_(registry), def_(def) {}

    // Calls object() for each entry, which comes back here for its 'children' with depth one
    // higher. The top list starts at depth 1 with no parent.
    void objects(const nlohmann::json& list, std::optional<std::size_t> parent, const std::string& where, int depth) {
        if (!list.is_array()) {
            throw GameError(where + ": expected a list of objects");
        }
        for (const nlohmann::json& json : list) {
            object(json, parent, where, depth);
        }
    }

    // Looks up the names set aside while reading. A field or button may name an object that stands
    // later in the file, so this cannot be done during the read. It stops at the first name that
    // does not fit.
    void resolve() {
        std::map<std::string, std::size_t> byName;
        for (std::size_t i = 0; i < def_.objects.size(); ++i) {
            // No entry is overwritten here, since object() has already refused duplicate names.
            byName[def_.objects[i].name] = i;
        }
        for (const PendingField& p : fields_) {
            const auto it = byName.find(p.target);
            if (it == byName.end()) {
                throw GameError(p.where + ": no object named " + inQuotes(p.target) + " in the scene");
            }
            const SceneDef::ObjectDef& target = def_.objects[it->second];
            // A field that needs an Image must name an object with an 'image' block, and so on for
            // the other kinds. Checking here means binding in instantiate() does not meet a target
            // without the part it needs.
            if (!carries(target, p.field->kind)) {
                throw GameError(p.where + ": needs " + aFieldKind(p.field->kind) + ", and object " +
                                inQuotes(p.target) + " has none");
            }
            // From here on the target is an index. The FieldInfo pointer comes from the registry's
            // class data and is stored in the definition, so that data must stay valid as long as
            // the definition is in use.
            def_.objects[p.object].controllers[p.controller].fields.emplace_back(p.field, it->second);
        }
        for (const PendingButton& b : buttons_) {
            // Both ways give a pair: the object's index and the controller's position on that
            // object.
            const auto found = b.on.empty() ? firstController(b.className) : controllerOn(b, byName);
            def_.objects[b.object].button =
                SceneDef::ButtonDef{found.first, found.second, b.operation, b.guard, b.hold};
        }
    }

private:
    // An Object field accepts any target. A kind the switch does not list counts as not carried.
    static bool carries(const SceneDef::ObjectDef& o, FieldKind kind) {
        switch (kind) {
        case FieldKind::Object: return true;
        case FieldKind::Image: return o.image.has_value();
        case FieldKind::Animator: return o.clips.has_value();
        case FieldKind::Particles: return o.particles.has_value();
        case FieldKind::Audio: return o.sound.has_value();
        }
        return false;
    }

    // Searches in definition order, a parent before its children, and returns the first match. If
    // object 0 has no controllers and object 1 carries A and B, asking for B gives {1, 1}.
    std::pair<std::size_t, std::size_t> firstController(const std::string& className) const {
        for (std::size_t i = 0; i < def_.objects.size(); ++i) {
            const auto& cs = def_.objects[i].controllers;
            for (std::size_t c = 0; c < cs.size(); ++c) {
                if (cs[c].info->name == className) {
                    return {i, c};
                }
            }
        }
        // The result can be dereferenced without a test: className was taken from an entry of
        // buttons_, so find_if has at least that one to match.
        const PendingButton& b = *std::find_if(buttons_.begin(), buttons_.end(),
                                               [&](const PendingButton& p) { return p.className == className; });
        throw GameError(b.where + ": no object of the scene carries a " + inQuotes(className) + " controller");
    }

    // Looks on the one object that 'on' names. If it carries several controllers of the class, the
    // first is taken.
    std::pair<std::size_t, std::size_t> controllerOn(const PendingButton& b,
                                                     const std::map<std::string, std::size_t>& byName) const {
        const auto it = byName.find(b.on);
        if (it == byName.end()) {
            throw GameError(b.where + ": field 'on': no object named " + inQuotes(b.on) + " in the scene");
        }
        const auto& cs = def_.objects[it->second].controllers;
        for (std::size_t c = 0; c < cs.size(); ++c) {
            if (cs[c].info->name == b.className) {
                return {it->second, c};
            }
        }
        throw GameError(b.where + ": field 'on': object " + inQuotes(b.on) + " carries no " + inQuotes(b.className) +
                        " controller");
    }

    // Reads one object, then its controllers and children. The name comes first because later
    // messages are built on it; until then 'where' tells which list the entry stands in. The
    // limits on depth and count are tested before the rest is read or any child is entered.
    void object(const nlohmann::json& json, std::optional<std::size_t> parent, const std::string& where, int depth) {
        if (!json.is_object()) {
            throw GameError(where + ": expected an object");
        }
        // contains() has to come before the index: on a const JSON object, operator[] requires the
        // key to exist.
        if (!json.contains("name") || !json["name"].is_string() || json["name"].get<std::string>().empty()) {
            throw GameError(where + ": an object without a name");
        }
        const std::string name = json["name"].get<std::string>();
        const std::string at = def_.file + ": object " + inQuotes(name);
        if (name.find('.') != std::string::npos) {
            throw GameError(at + ": field 'name': object names hold no dot");
        }
        if (!names_.insert(name).second) {
            throw GameError(at + ": field 'name': duplicate name " + inQuotes(name) + " in the scene");
        }
        // The top list is level 1, so 64 levels pass and an object on level 65 is refused before
        // the recursion goes on.
        if (depth > maxDepth) {
            throw GameError(at + ": nested deeper than " + std::to_string(maxDepth) + " levels of children");
        }
        if (def_.objects.size() >= maxObjects) {
            throw GameError(at + ": the scene holds more than " + std::to_string(maxObjects) + " objects");
        }
        JsonFields f(json, at);
        f.allow({"name", "active", "position", "rotation", "scale", "opacity", "image", "collider", "button",
                 "animator", "particles", "audio", "tap", "hand", "fingertip", "celebrate", "controllers",
                 "children"});

        SceneDef::ObjectDef o;
        o.name = name;
        o.parent = parent;
        o.active = f.boolean("active", true);
        o.position = f.position("position");
        o.rotation = f.number("rotation", 0);
        o.scale = f.pair("scale", {1, 1});
        o.opacity = f.number("opacity", 1, fraction);
        if (f.has("image")) o.image = image(f.required("image"), at + ": image");
        if (f.has("collider")) {
            // Counted over the whole scene in a member, as the objects come one at a time: the
            // 2000th collider passes and the 2001st fails.
            if (++colliders_ > maxColliders) {
                f.fail("collider", "the scene holds more than " + std::to_string(maxColliders) + " colliders");
            }
            o.collider = collider(f.required("collider"), at + ": collider");
        }
        if (f.has("animator")) animator(f.required("animator"), at + ": animator", o);
        if (f.has("particles")) particles(f.required("particles"), at + ": particles", o);
        if (f.has("audio")) audio(f.required("audio"), at + ": audio", o);
        if (f.has("tap")) tap(f.required("tap"), at + ": tap", o);
        if (f.has("hand")) o.shownBy = shownBy(f);
        if (f.has("fingertip")) o.fingertip = f.pair("fingertip", {});
        if (f.has("celebrate")) celebrate(f.required("celebrate"), at + ": celebrate", o);
        // The place this object will take at the push_back below. It stays right because nothing
        // in between adds to def_.objects.
        const std::size_t index = def_.objects.size();
        if (f.has("button")) button(f.required("button"), at + ": button", index);
        // Tests the JSON, not o.button, because the button is still waiting in buttons_ and is
        // only filled in by resolve().
        if (o.shownBy == ShownBy::Tap && !f.has("button")) {
            f.fail("hand", "the hand shows a tap on the object's button, and it has none");
        }
        // Has to happen before the two calls below: controllers() writes into def_.objects[index],
        // and children record index as their parent. It also gives each parent a lower index than
        // its children, which instantiate() relies on. Do not use 'o' after this line, or hold a
        // reference to the stored object across the children, as the vector may grow.
        def_.objects.push_back(std::move(o));
        if (f.has("controllers")) controllers(f.required("controllers"), at, index);
        if (f.has("children")) objects(f.required("children"), index, at + ": children", depth + 1);
    }

    // Returns for the two known words; anything else is an error on 'hand', with the value found
    // in the message.
    static ShownBy shownBy(const JsonFields& f) {
        const std::string hand = f.requiredString("hand");
        if (hand == "tap") return ShownBy::Tap;
        if (hand == "choice") return ShownBy::Choice;
        f.fail("hand", "expected \"tap\" (the hand taps the object's button) or \"choice\" (its items are one "
                       "choice), found " + inQuotes(hand));
    }

    SceneDef::ImageDef image(const nlohmann::json& json, const std::string& at) {
        JsonFields f(json, at);
        f.allow({"sprite", "size", "enabled", "touchable", "fill"});
        SceneDef::ImageDef image;
        image.sprite = f.requiredString("sprite");
        // pair() is given a default, so a missing size has to be caught here first.
        f.required("size");
        image.size = f.pair("size", {}, imageSide);
        image.enabled = f.boolean("enabled", true);
        image.touchable = f.boolean("touchable", true);
        image.fill = f.number("fill", 1); // the image keeps it within 0 and 1
        requireSprite(image.sprite, f, "sprite");
        return image;
    }

    // Checks the name before it becomes part of a path, then that the picture exists. The
    // forbidden set is built with an explicit length of 3 so that the NUL counts as a character;
    // without the length the string would end before it. Two dots in a row are refused anywhere,
    // so "a..b" fails as well.
    void requireSprite(const std::string& sprite, const JsonFields& f, const char* field) {
        // A name that is a path could reach any file.
        if (sprite.empty() || sprite.find_first_of(std::string("/\\\0", 3)) != std::string::npos ||
            sprite.find("..") != std::string::npos) {
            f.fail(field, "a picture takes a plain name, without '/', '\\', '..' or a NUL; found " +
                              inQuotes(printable(sprite)));
        }
        const std::string path = assets_.spritePath(sprite);
        if (!assets_.exists(path)) {
            f.fail(field, "no sprite " + inQuotes(sprite) + " (looked for " + path + ")");
        }
    }

    static SceneDef::ColliderDef collider(const nlohmann::json& json, const std::string& at) {
        JsonFields f(json, at);
        f.allow({"box", "circle", "offset"});
        SceneDef::ColliderDef c{Collider::Shape::Box, {}, f.pair("offset", {0, 0})};
        // Equal answers mean both shapes were given or neither was; both cases are errors.
        if (f.has("box") == f.has("circle")) {
            throw GameError(at + ": give either 'box': [w, h] or 'circle': radius");
        }
        if (f.has("box")) {
            c.size = f.pair("box", {}, colliderSide);
        } else {
            c.shape = Collider::Shape::Circle;
            // A circle is stored by its diameter on both axes: radius 30 gives size {60, 60}.
            // Halving the upper limit keeps the stored size within the same bound as a box.
            const float r = f.number("circle", 0, {0, colliderSide.hi / 2});
            c.size = {2 * r, 2 * r};
        }
        return c;
    }

    // Reads one animated property into keys of a time and two values. A property that is not there
    // gives an empty track, while an empty list is an error. 'values' is how many numbers follow
    // the time: 2 for an offset, 1 for the others.
    static Track track(const JsonFields& clip, const char* name, std::size_t values) {
        Track t;
        if (!clip.has(name)) return t;
        const nlohmann::json& keys = clip.required(name);
        if (!keys.is_array() || keys.empty()) clip.fail(name, "expected a list of keys [time, value...]");
        for (const nlohmann::json& k : keys) {
            // Scale alone may have one value or two: [0.5, 2] is stored as time 0.5 with 2 on both
            // axes, and [0.5, 2, 1] as 2 across and 1 down. A rotation or opacity key with three
            // numbers is refused.
            const bool scaleXY = values == 1 && std::string(name) == "scale" && k.is_array() && k.size() == 3;
            const std::size_t want = scaleXY ? 3 : values + 1;
            const bool ok = k.is_array() && k.size() == want &&
                            std::all_of(k.begin(), k.end(), [](const nlohmann::json& n) { return n.is_number(); });
            if (!ok) clip.fail(name, "each key is [time" + std::string(values == 2 ? ", x, y]" : ", value]"));
            const float time = clip.element(name, k[0]);
            const float a = clip.element(name, k[1]);
            const float b = want == 3 ? clip.element(name, k[2]) : a;
            // Equal times are allowed; only a step back in time is refused.
            if (!t.keys.empty() && time < t.keys.back().time) clip.fail(name, "keys must be in time order");
            t.keys.push_back({time, a, b});
        }
        return t;
    }

    // Fills the object's clips and whether its animator starts enabled. The clips are gathered in
    // a local list and moved to the object once all of them have passed.
    static void animator(const nlohmann::json& json, const std::string& at, SceneDef::ObjectDef& o) {
        JsonFields f(json, at);
        f.allow({"enabled", "clips"});
        o.animatorEnabled = f.boolean("enabled", true);
        const nlohmann::json& clips = f.required("clips");
        if (!clips.is_array() || clips.empty()) f.fail("clips", "expected a list of at least one clip");
        std::vector<Clip> out;
        for (const nlohmann::json& json_clip : clips) {
            JsonFields c(json_clip, at + ": clip");
            c.allow({"name", "length", "loop", "smooth", "next", "offset", "scale", "rotation", "opacity"});
            Clip clip;
            clip.name = c.requiredString("name");
            // A second reader over the same JSON, so that errors from here on name the clip. The
            // first one was needed to learn that name.
            JsonFields named(json_clip, at + ": clip " + inQuotes(clip.name));
            clip.length = named.number("length", 1);
            if (clip.length <= 0) named.fail("length", "must be above 0");
            clip.loop = named.boolean("loop", false);
            clip.smooth = named.boolean("smooth", false);
            clip.next = named.string("next", "");
            clip.offset = track(named, "offset", 2);
            clip.scale = track(named, "scale", 1);
            clip.rotation = track(named, "rotation", 1);
            clip.opacity = track(named, "opacity", 1);
            out.push_back(std::move(clip));
        }
        // A separate loop, because 'next' may name a clip further down the list or the clip
        // itself. An empty 'next' names no clip and passes.
        for (const Clip& clip : out) {
            const bool known = clip.next.empty() || std::any_of(out.begin(), out.end(), [&](const Clip& c) { return c.name == clip.next; });
            if (!known) throw GameError(at + ": clip " + inQuotes(clip.name) + ": field 'next': no clip named " + inQuotes(clip.next));
        }
        o.clips = std::move(out);
    }

    void particles(const nlohmann::json& json, const std::string& at, SceneDef::ObjectDef& o) {
        o.particles = particleSettings(json, at, &o.particlesPlaying);
    }

    // What a particle system emits; with `playing`, also whether it plays from the start.
    ParticleSettings particleSettings(const nlohmann::json& json, const std::string& at, bool* playing) {
        JsonFields f(json, at);
        f.allow({"playing", "shape", "looping", "duration", "burst", "rate", "lifetime", "speed", "angle", "gravity",
                 "size", "spread", "colours"});
        // A null pointer marks the burst of a celebration, where a 'playing' field is an error
        // instead of a setting.
        if (playing) {
            *playing = f.boolean("playing", false);
        } else if (f.has("playing")) {
            f.fail("playing", "it plays when its object comes into view");
        }
        ParticleSettings s;
        s.shape = f.string("shape", s.shape);
        if (!builtInParticleShapes.contains(s.shape)) requireSprite(s.shape, f, "shape");
        s.looping = f.boolean("looping", false);
        s.duration = f.number("duration", s.duration, particleDuration);
        // The estimate of live particles below divides by the duration, so zero must not get that
        // far.
        if (s.duration <= 0) f.fail("duration", "must be above 0");
        const float burst = f.number("burst", 0, particleBurst);
        // Within the bounds above, a whole number converts to int without loss, so the cast below
        // changes nothing.
        if (burst != std::floor(burst)) f.fail("burst", "expected a whole number of particles");
        s.burst = static_cast<int>(burst);
        s.rate = f.number("rate", 0, particleRate);
        const Vec2 life = f.pair("lifetime", {s.lifetimeMin, s.lifetimeMax}, particleLifetime);
        const Vec2 speed = f.pair("speed", {s.speedMin, s.speedMax});
        const Vec2 angle = f.pair("angle", {s.angleMin, s.angleMax});
        const Vec2 size = f.pair("size", {s.sizeStart, s.sizeEnd}, imageSide);
        if (life.x <= 0 || life.y < life.x) f.fail("lifetime", "expected [shortest, longest] above 0");
        // A looping system bursts again each duration while earlier bursts still live.
        const float bursts = s.looping ? std::ceil(life.y / s.duration) + 1 : 1;
        // With looping on, burst 100, rate 50, longest lifetime 2.5 and duration 1, bursts is
        // ceil(2.5) + 1 = 4 and the estimate is 100 x 4 + 50 x 2.5 = 525, which passes. With burst
        // 500 it is 2125 and fails. Without looping a single burst counts.
        if (burst * bursts + s.rate * life.y > maxLiveParticles) {
            f.fail("burst", "with 'rate', 'lifetime' and 'duration' more than " + std::to_string(maxLiveParticles) +
                                " particles could live at once (burst x bursts alive + rate x longest lifetime)");
        }
        s.lifetimeMin = life.x;
        s.lifetimeMax = life.y;
        s.speedMin = speed.x;
        s.speedMax = speed.y;
        s.angleMin = angle.x;
        s.angleMax = angle.y;
        s.sizeStart = size.x;
        s.sizeEnd = size.y;
        s.gravity = f.number("gravity", 0);
        s.spread = f.number("spread", 0, colliderSide);
        if (f.has("colours")) {
            const nlohmann::json& list = f.required("colours");
            if (!list.is_array() || list.empty()) f.fail("colours", "expected a list of colours");
            // The listed colours replace the default ones. Without a 'colours' field the defaults
            // stay.
            s.colours.clear();
            for (const nlohmann::json& c : list) {
                if (!c.is_string()) f.fail("colours", "expected colour strings");
                s.colours.push_back(parseColour(c.get<std::string>(), at + ": field 'colours'"));
            }
        }
        return s;
    }

    // A cheer when the object comes into view: its sound and a burst drawn over the scene.
    void celebrate(const nlohmann::json& json, const std::string& at, SceneDef::ObjectDef& o) {
        JsonFields f(json, at);
        f.allow({"sound", "volume", "at", "burst"});
        SceneDef::ObjectDef::CelebrationDef cheer;
        cheer.sound = f.requiredString("sound");
        cheer.volume = f.number("volume", 1, fraction);
        requireSound(cheer.sound, f);
        // As with an image's size, pair() would otherwise accept a missing position by using its
        // default.
        f.required("at");
        cheer.at = f.pair("at", {});
        // The null pointer tells particleSettings() to refuse 'playing'.
        cheer.burst = particleSettings(f.required("burst"), at + ": burst", nullptr);
        if (cheer.burst.looping) {
            throw GameError(at + ": burst: field 'looping': a cheer's burst ends: it cannot loop");
        }
        o.celebration = std::move(cheer);
    }

    // Setting the sound is also what makes the object a valid target for an Audio field, see
    // carries().
    void audio(const nlohmann::json& json, const std::string& at, SceneDef::ObjectDef& o) {
        JsonFields f(json, at);
        f.allow({"sound", "volume", "whenShown"});
        o.sound = f.requiredString("sound");
        o.volume = f.number("volume", 1, fraction);
        o.soundWhenShown = f.boolean("whenShown", false);
        requireSound(*o.sound, f);
    }

    void requireSound(const std::string& sound, const JsonFields& f) {
        // A scene names the same few sounds on many objects (every button clicks): each
        // is read and checked once a scene.
        if (goodSounds_.contains(sound)) {
            return;
        }
        const std::string path = assets_.soundPath(sound);
        const auto text = readOrFail(assets_, path, FileKind::Sound, f, "sound");
        if (!text) {
            f.fail("sound", "no sound " + inQuotes(sound) + " (looked for " + path + ")");
        }
        // The parsed recipe is thrown away; this shows that it can be parsed, so a bad sound is
        // reported while the scene loads. Its error is passed on under the field that named the
        // sound.
        try {
            parseSoundRecipe(*text, path);
        } catch (const GameError& e) {
            f.fail("sound", e.what());
        }
        goodSounds_.insert(sound);
    }

    // Read after the animator, whose clips the tap may name.
    void tap(const nlohmann::json& json, const std::string& at, SceneDef::ObjectDef& o) {
        JsonFields f(json, at);
        f.allow({"sound", "volume", "clip"});
        SceneDef::ObjectDef::TapDef tap{f.requiredString("sound"), f.number("volume", 1, fraction), f.string("clip", "")};
        requireSound(tap.sound, f);
        if (!tap.clip.empty()) {
            // An object without an animator counts as not having the clip, and the message below
            // tells the two cases apart.
            const bool known = o.clips && std::any_of(o.clips->begin(), o.clips->end(),
                                                      [&](const Clip& c) { return c.name == tap.clip; });
            if (!known) {
                f.fail("clip", o.clips ? "no clip named " + inQuotes(tap.clip) + " in the object's animator"
                                       : "the object has no animator to play " + inQuotes(tap.clip));
            }
        }
        o.tap = std::move(tap);
    }

    // Checks the class and operation against the registry at once and queues the rest for
    // resolve(). The index is that of an object not yet in def_.objects, so this must not touch it
    // there.
    void button(const nlohmann::json& json, const std::string& at, std::size_t index) {
        JsonFields f(json, at);
        f.allow({"run", "on", "guard", "hold"});
        const std::string run = f.requiredString("run");
        // Splits at the first dot: "Door.open" gives class "Door" and operation "open". In "A.b.c"
        // the operation would be "b.c".
        const auto dot = run.find('.');
        if (dot == std::string::npos) f.fail("run", "expected class.operation, found " + inQuotes(run));
        const std::string className = run.substr(0, dot);
        const std::string operation = run.substr(dot + 1);
        const ClassInfo* info = registry_.find(className);
        if (!info) f.fail("run", "unknown class " + inQuotes(className));
        if (info->findOperation(operation) < 0) {
            f.fail("run", "class " + inQuotes(className) + " has no operation " + inQuotes(operation));
        }
        const float guard = f.number("guard", 0, guardSeconds);
        const float hold = f.number("hold", 0, guardSeconds);
        buttons_.push_back({index, className, operation, f.string("on", ""), guard, hold, at});
    }

    // The object must already stand at index. Each controller is added with an empty field list;
    // its targets are queued in fields_ and filled in by resolve().
    void controllers(const nlohmann::json& list, const std::string& at, std::size_t index) {
        if (!list.is_array()) throw GameError(at + ": field 'controllers': expected a list");
        for (const nlohmann::json& json : list) {
            JsonFields f(json, at + ": controller");
            f.allow({"class", "enabled", "fields"});
            const std::string className = f.requiredString("class");
            const std::string cat = at + ": controller " + inQuotes(className);
            const ClassInfo* info = registry_.find(className);
            if (!info) throw GameError(cat + ": unknown class " + inQuotes(className));
            // The reference stays good through this pass because no object is added meanwhile.
            // 'slot' is the place the new controller takes, which the pending fields need to find
            // it again.
            auto& list_of = def_.objects[index].controllers;
            const std::size_t slot = list_of.size();
            list_of.push_back({info, f.boolean("enabled", true), {}});
            std::set<std::string> bound;
            if (f.has("fields")) {
                const nlohmann::json& fields = f.required("fields");
                if (!fields.is_object()) throw GameError(cat + ": field 'fields': expected {field: object name}");
                for (const auto& [field, target] : fields.items()) {
                    const std::string fat = cat + ": field " + inQuotes(field);
                    const FieldInfo* fi = info->findField(field);
                    if (!fi) throw GameError(fat + ": class " + inQuotes(className) + " has no such field");
                    if (!target.is_string()) throw GameError(fat + ": expected an object name");
                    bound.insert(field);
                    fields_.push_back({index, slot, fi, target.get<std::string>(), fat});
                }
            }
            // Goes through the class's own fields, not the JSON's, to find those the scene left
            // out. No field is optional, so after binding each one has had a target.
            for (const FieldInfo& fi : info->fields) {
                if (!bound.contains(fi.name)) {
                    throw GameError(cat + ": field " + inQuotes(fi.name) + ": not set (it needs " +
                                    aFieldKind(fi.kind) + ")");
                }
            }
        }
    }

    const Assets& assets_;
    const ControllerRegistry& registry_;
    // Belongs to the caller and is filled in place. If an error is thrown it is left half done.
    SceneDef& def_;
    std::set<std::string> names_;
    std::set<std::string> goodSounds_; // read and checked already
    std::size_t colliders_ = 0;
    std::vector<PendingField> fields_;
    std::vector<PendingButton> buttons_;
};

// Scaled far beyond the screen, a picture would be rasterised at a size no screen shows.
void checkDrawnSizes(const SceneDef& def) {
    // Measures against the largest screen, so the result does not depend on the one in use. Hidden
    // objects and disabled images are checked too, as they may be shown later.
    Camera largest;
    largest.setViewport(largestScreenWidth, largestScreenHeight);
    for (std::size_t i = 0; i < def.objects.size(); ++i) {
        const SceneDef::ObjectDef& o = def.objects[i];
        if (!o.image) continue;
        const Vec2 pixels = largestDrawnSize(def, i) * largest.pixelsPerUnit();
        // Written as a negated <= so that a NaN size, for which each comparison is false, is
        // refused as well.
        if (!(pixels.x <= maxDrawnPixels && pixels.y <= maxDrawnPixels)) {
            // fmin caps the figures for the message: lround has no defined result for infinity or
            // NaN, and fmin turns both into 1e15.
            throw GameError(def.file + ": object " + inQuotes(o.name) + ": field 'scale': its picture " +
                            inQuotes(o.image->sprite) + " is drawn up to " + std::to_string(std::lround(std::fmin(pixels.x, 1e15f))) +
                            " x " + std::to_string(std::lround(std::fmin(pixels.y, 1e15f))) + " pixels on a " +
                            std::to_string(largestScreenWidth) + " x " + std::to_string(largestScreenHeight) +
                            " screen (with the scales of its parents and animations), more than " +
                            std::to_string(std::lround(maxDrawnPixels)) + " a side");
        }
    }
}

// The most an animator's clips scale its object by, on each axis.
Vec2 largestAnimatedScale(const SceneDef::ObjectDef& o) {
    // Starting from 1 means a clip that only shrinks does not lower the result. Absolute values
    // count a mirrored scale by its size: keys of (0.5, 0.5) and (-2, 1.5) give {2, 1.5}.
    Vec2 most{1, 1};
    if (!o.clips) return most;
    for (const Clip& clip : *o.clips) {
        for (const Track::Key& k : clip.scale.keys) {
            most = {std::max(most.x, std::abs(k.a)), std::max(most.y, std::abs(k.b))};
        }
    }
    return most;
}

} // namespace

// Multiplies the image's size by the scale and the largest animated scale of the object and of
// each parent up to the top. A 100 x 50 picture scaled by 2, under a parent scaled by 1.5 with a
// clip peaking at 1.2, gives 360 x 180. All peaks are taken together, even if they do not fall at
// the same moment. An object without an image gives zero. The index must be within def.objects.
Vec2 largestDrawnSize(const SceneDef& def, std::size_t index) {
    Vec2 size = def.objects[index].image ? def.objects[index].image->size : Vec2{0, 0};
    for (std::optional<std::size_t> at = index; at; at = def.objects[*at].parent) {
        const SceneDef::ObjectDef& o = def.objects[*at];
        const Vec2 animated = largestAnimatedScale(o);
        size = {size.x * std::abs(o.scale.x) * animated.x, size.y * std::abs(o.scale.y) * animated.y};
    }
    return size;
}

SceneLoader::SceneLoader(const Assets& assets, const ControllerRegistry& registry)
    : assets_(assets), registry_(registry) {}

// The returned reference points into the cache. A scene found there is returned without looking at
// its file again.
const SceneDef& SceneLoader::definition(const std::string& sceneName) {
    if (const auto it = cache_.find(sceneName); it != cache_.end()) {
        return it->second;
    }
    const auto path = assets_.findScene(sceneName);
    if (!path) {
        throw GameError("no scene named '" + sceneName + "' (looked for \"" + sceneName + ".json\" in the scene folders)");
    }
    const auto text = assets_.read(*path, FileKind::Scene);
    if (!text) {
        throw GameError(*path + ": cannot be read");
    }
    // parse() runs before anything is stored, so a scene that fails leaves no entry and the next
    // call tries it afresh.
    return cache_.emplace(sceneName, parse(sceneName, *path, *text)).first->second;
}

// Reads the text into a new definition and checks all it names. The file name has to be set before
// Parser runs, as the messages about objects start with it.
SceneDef SceneLoader::parse(const std::string& sceneName, const std::string& file, const std::string& text) const {
    SceneDef def;
    def.name = sceneName;
    def.file = file;
    const nlohmann::json json = parseJson(text, file);
    JsonFields top(json, file);
    top.allow({"about", "camera", "music", "objects"}); // "about": a note for people
    if (top.has("camera")) {
        JsonFields camera(top.required("camera"), file + ": camera");
        camera.allow({"z", "background"});
        def.cameraZ = camera.number("z", 0);
        def.background = camera.colour("background", def.background);
    }
    if (top.has("music")) {
        def.music = top.requiredString("music");
        const std::string path = assets_.musicPath(def.music);
        const auto recipe = readOrFail(assets_, path, FileKind::Music, top, "music");
        if (!recipe) {
            top.fail("music", "no music " + inQuotes(def.music) + " (looked for " + path + ")");
        }
        // Parsed as a check alone: what the definition keeps is the music's name.
        try {
            parseMusicRecipe(*recipe, path);
        } catch (const GameError& e) {
            top.fail("music", e.what());
        }
    }
    // The order matters: resolve() needs the full object list, and the size check follows the
    // parent links up from each object.
    Parser parser(assets_, registry_, def);
    parser.objects(top.required("objects"), std::nullopt, file + ": objects", 1);
    parser.resolve();
    checkDrawnSizes(def);
    return def;
}

// Builds a scene from a definition and leaves the definition unchanged, so it can be used again.
// made[i] is the live object for def.objects[i] throughout, which is how stored indices become
// objects.
std::unique_ptr<Scene> SceneLoader::instantiate(const SceneDef& def, GameServices& services) const {
    auto scene = std::make_unique<Scene>(def.name);
    scene->background = def.background;
    std::vector<SceneObject*> made;
    made.reserve(def.objects.size());
    for (const SceneDef::ObjectDef& o : def.objects) {
        // The parent has already been made, because the parser stores it at a lower index. An
        // object without one goes under the scene's root.
        SceneObject& parent = o.parent ? *made[*o.parent] : scene->root();
        SceneObject& object = scene->createObject(o.name, parent);
        made.push_back(&object);
        object.setActive(o.active);
        object.setLocalPosition(o.position);
        object.setRotation(o.rotation);
        object.setScale(o.scale);
        object.setOpacity(o.opacity);
        if (o.image) {
            auto image = std::make_unique<Image>(object, o.image->sprite, o.image->size);
            image->setEnabled(o.image->enabled);
            image->setTouchable(o.image->touchable);
            image->setFillAmount(o.image->fill);
            object.setImage(std::move(image));
        }
        if (o.collider) {
            object.setCollider(std::make_unique<Collider>(object, o.collider->shape, o.collider->size, o.collider->offset));
        }
        if (o.clips) {
            auto animator = std::make_unique<Animator>(object, *o.clips);
            animator->setEnabled(o.animatorEnabled);
            object.setAnimator(std::move(animator));
        }
        if (o.particles) {
            object.setParticles(std::make_unique<ParticleSystem>(object, *o.particles, o.particlesPlaying));
        }
        if (o.sound) {
            object.setAudio(std::make_unique<AudioSource>(object, *o.sound, o.volume, services.audio));
            // The scene keeps its own list of these sources, which the settling loop further down
            // goes through.
            if (o.soundWhenShown) {
                object.audio()->setPlaysWhenShown(true);
                scene->addSoundWhenShown(*object.audio());
            }
        }
        object.setShownBy(o.shownBy);
        object.setFingertip(o.fingertip);
        if (o.tap) {
            object.setTapResponse(
                std::make_unique<TapResponse>(object, o.tap->sound, o.tap->volume, services.audio, o.tap->clip));
        }
        if (o.celebration) {
            const SceneDef::ObjectDef::CelebrationDef& c = *o.celebration;
            object.setCelebration(
                std::make_unique<Celebration>(object, c.sound, c.volume, c.burst, c.at, services.audio));
            scene->addCelebration(*object.celebration());
        }
        // Added in definition order, so position c on the live object matches o.controllers[c].
        // The second pass and the buttons' controllerIndex depend on that.
        for (const SceneDef::ControllerDef& c : o.controllers) {
            Controller& controller = object.addController(c.info->create());
            controller.bind(object, *scene, *c.info, services);
            controller.setEnabled(c.enabled);
            scene->addController(controller);
        }
    }
    // A second pass, since a field or button may point to an object that comes later in the list.
    // Each target was checked in resolve().
    for (std::size_t i = 0; i < def.objects.size(); ++i) {
        const SceneDef::ObjectDef& o = def.objects[i];
        for (std::size_t c = 0; c < o.controllers.size(); ++c) {
            Controller& controller = *made[i]->controllers()[c];
            for (const auto& [field, target] : o.controllers[c].fields) {
                field->bind(controller, *made[target]);
            }
        }
        if (o.button) {
            Controller& target = *made[o.button->controllerObject]->controllers()[o.button->controllerIndex];
            made[i]->setButton(std::make_unique<Button>(*made[i], o.button->operation, target));
            // Zero, the default for both hold and guard, leaves the feature off.
            if (o.button->hold > 0) {
                made[i]->button()->setHold(o.button->hold, services);
            }
            if (o.button->guard > 0) {
                scene->addPressGuard(made[i]->button()->setGuard(o.button->guard, services));
            }
        }
    }
    // Runs once all objects exist with their active states set, and before the controllers'
    // prepare().
    for (AudioSource* source : scene->soundsWhenShown()) {
        source->settleShown();
    }
    for (Celebration* cheer : scene->celebrations()) {
        cheer->settleShown();
    }
    // Every controller's own checks, all of them reported at once.
    std::string refused;
    // Comes last, so each controller has its fields bound by now. A GameError is noted and the
    // loop goes on; an exception of another kind ends it at once. Messages are joined by line
    // breaks, with none before the first.
    for (Controller* c : scene->controllers()) {
        try {
            c->prepare();
        } catch (const GameError& e) {
            refused += (refused.empty() ? "" : "\n") + def.file + ": object " + inQuotes(c->object().name()) +
                       ": controller " + inQuotes(c->className()) + ": " + e.what();
        }
    }
    // Throwing here also destroys the scene, which is still owned by the local pointer, so the
    // caller does not get one that was partly refused.
    if (!refused.empty()) {
        throw GameError(refused);
    }
    return scene;
}

} // namespace burger
