/*
 * Plays a parsed script on the engine a line at a time. execute() turns a command into pointer or
 * key input, a direct change of state, or frames of a fixed step, and hands checks to expect().
 * Time passes only in frames(), so a line that does not call it sees the game as the last frame
 * left it. Names in a line go through object(), controller() and tapPoints(), which look on the
 * card before the scene. where_ holds the file and line being played and starts the messages of
 * errors; pointer_ and marks_ carry from one line to later ones.
 */
#include "backend/headless/PlayRunner.hpp"

#include "backend/headless/Recorder.hpp"
#include "backend/headless/Screenshot.hpp"
#include "backend/WrittenFile.hpp"
#include "flow/RouteState.hpp"
#include "flow/StoreLinks.hpp"
#include "platform/Controller.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Renderer.hpp"
#include "platform/GameError.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDrawer.hpp"

#include <cmath>
#include <limits>
#include <sstream>

namespace burger {

namespace {

std::string show(bool b) { return b ? "true" : "false"; }

// A stream drops trailing zeros, so half a fill reads 0.5 in a message, not 0.500000.
std::string show(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The walk begins at the parent, so an object is not inside itself.
bool inside(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = object.parent(); o != nullptr; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

// The pictures of a frame, in the order the scene drawer draws them.
class DrawnPictures : public Renderer {
public:
    void clear(Colour) override {}
    void drawSprite(const SpriteDraw& draw) override { sprites.push_back(draw.sprite); }
    void drawParticle(const std::string&, Vec2, float, Colour) override {}

    // Kept as addresses, not text: two objects that show the same sprite stay apart, and
    // imagesOf() can lead each address back to its object.
    std::vector<const std::string*> sprites; // each an object's image's sprite name
};

// Takes in the object itself and all below it. The keys point into the images, so the map is good
// only while those objects live and keep their images.
void imagesOf(const SceneObject& object, std::map<const std::string*, const SceneObject*>& owners) {
    if (const Image* image = object.image()) owners[&image->sprite()] = &object;
    for (const SceneObject* child : object.children()) imagesOf(*child, owners);
}

} // namespace

PlayRunner::PlayRunner(Engine& engine, Recorder& recorder, const Assets& assets, double fps,
                       std::optional<std::string> shots)
    : engine_(engine), recorder_(recorder), assets_(assets), fps_(fps), shots_(std::move(shots)) {}

// Defined here, where Screenshot is a complete type, as deleting the one held in screenshot_
// needs.
PlayRunner::~PlayRunner() = default;

void PlayRunner::run(const PlayScript& script) {
    // Added up before the first line is played, so a script that is too long fails at once and not
    // after minutes of frames.
    if (const double seconds = script.gameSeconds(fps_); seconds > maxScriptTotalSeconds) {
        throw ScriptError(script.file + ": its waits, frames and drags run " + std::to_string(std::lround(seconds)) +
                          " s of game time, more than a script may (" +
                          std::to_string(std::lround(maxScriptTotalSeconds)) + " s)");
    }
    for (const PlayScript::Line& line : script.lines) {
        where_ = script.file + ":" + std::to_string(line.number) + ": ";
        try {
            execute(line);
        } catch (const GameError& e) {
            // An error from the game knows nothing of the script; the line that set it off is put
            // in front, and the type stays GameError so that the exit code does too.
            throw GameError(where_ + e.what());
        }
    }
}

void PlayRunner::fail(const std::string& expected, const std::string& found) const {
    throw ExpectationFailed(where_ + "expected " + expected + ", found " + found);
}

void PlayRunner::scriptError(const std::string& problem) const { throw ScriptError(where_ + problem); }

// The step is the same whatever the real time taken, so a script plays alike on a slow machine. A
// count of zero or less runs nothing.
void PlayRunner::frames(long long count) {
    for (long long i = 0; i < count; ++i) {
        engine_.frame(1.0 / fps_);
        if (afterFrame) afterFrame();
    }
}

// The card comes first, so where it and the scene both have a name, the card's is the one found.
std::vector<Scene*> PlayRunner::scenes() const {
    std::vector<Scene*> out;
    if (Scene* card = engine_.card()) out.push_back(card);
    out.push_back(&engine_.scene());
    return out;
}

// Reads a selector by its form, in this order: "@class" is the object a controller sits on,
// "=class.operation" the object whose button runs that, "class.field" the object bound to a
// controller's field, and anything else an object's name. A name with a dot in it is therefore
// read as a field. The result is never null: what cannot be found is a script error.
SceneObject& PlayRunner::object(const std::string& sel) {
    const std::string& sceneName = engine_.scene().name();
    if (sel.starts_with('@')) {
        return controller(sel).object();
    }
    if (sel.starts_with('=')) {
        SceneObject* found = buttonFor(sel);
        if (!found) scriptError("no object's button runs '" + sel.substr(1) + "'");
        return *found;
    }
    if (const auto dot = sel.find('.'); dot != std::string::npos) {
        const std::string className = sel.substr(0, dot);
        const std::string field = sel.substr(dot + 1);
        Controller* c = nullptr;
        for (Scene* scene : scenes()) {
            // Keeps the first one found, so a controller on the card is not replaced by one of its
            // class in the scene.
            if (!c) c = scene->findController(className);
        }
        if (!c) scriptError("no '" + className + "' controller in scene '" + sceneName + "'");
        const FieldInfo* info = c->classInfo().findField(field);
        if (!info) scriptError("class '" + className + "' has no field '" + field + "'");
        SceneObject* bound = info->boundObject(*c);
        if (!bound) scriptError("field '" + sel + "' is not bound");
        return *bound;
    }
    for (Scene* scene : scenes()) {
        if (SceneObject* o = scene->find(sel)) return *o;
    }
    scriptError("no object named '" + sel + "' in scene '" + sceneName + "'");
}

// Several buttons may run one operation. The first that is active in the hierarchy wins; failing
// that, the first match of all is given, so a script can still name a button that is hidden now.
// Null when no button runs it.
SceneObject* PlayRunner::buttonFor(const std::string& sel) const {
    const std::string wanted = sel.substr(1);
    SceneObject* found = nullptr;
    for (Scene* scene : scenes()) {
        for (const auto& o : scene->objects()) {
            const Button* b = o->button();
            if (b && b->target().className() + "." + b->operation() == wanted) {
                if (o->activeInHierarchy()) return o.get();
                if (!found) found = o.get();
            }
        }
    }
    return found;
}

// Numbers in a script start at 1: "@Pan" and "@Pan:1" ask for index 0, "@Pan:2" for index 1. Each
// scene is counted afresh, so "@Pan:2" passes over a card with a single Pan and gives the second
// one in the scene.
Controller& PlayRunner::controller(const std::string& sel) {
    if (!sel.starts_with('@')) scriptError("expected @class or @class:N, found '" + sel + "'");
    std::string className = sel.substr(1);
    int index = 1;
    if (const auto colon = className.find(':'); colon != std::string::npos) {
        const auto n = scriptWhole(className.substr(colon + 1), 1, std::numeric_limits<int>::max());
        if (!n) scriptError("bad controller number in '" + sel + "'");
        index = static_cast<int>(*n);
        className.erase(colon);
    }
    for (Scene* scene : scenes()) {
        if (Controller* c = scene->findController(className, index - 1)) return *c;
    }
    scriptError("no controller '" + sel + "' in scene '" + engine_.scene().name() + "'");
}

Vec2 PlayRunner::centre(const std::string& sel) { return centreOf(object(sel)); }

// A collider's centre is preferred, as it may lie away from the object's own position; both are
// world points.
Vec2 PlayRunner::centreOf(const SceneObject& o) {
    if (const Collider* c = o.collider()) {
        return c->worldBounds().centre;
    }
    const Vec3 p = o.position();
    return {p.x, p.y};
}

// Gives the world points to press in turn, most often one. Where no button runs "=Pad.12", the Pad
// controller is asked which objects to press for "12", and the centre of each is a point. If no
// controller has an answer, centre() below reports the selector as unknown. The points are taken
// before the first press, so they do not follow objects that the presses move.
std::vector<Vec2> PlayRunner::tapPoints(const std::string& sel) {
    if (const auto dot = sel.find('.'); sel.starts_with('=') && dot != std::string::npos && !buttonFor(sel)) {
        // A whole answer of several presses (a number keyed in): its controller says which.
        const std::string className = sel.substr(1, dot - 1);
        for (Scene* scene : scenes()) {
            const Controller* c = scene->findController(className);
            if (!c) continue;
            std::vector<Vec2> points;
            for (const SceneObject* o : c->pressesFor(sel.substr(dot + 1))) points.push_back(centreOf(*o));
            if (!points.empty()) return points;
        }
    }
    return {centre(sel)};
}

Vec2 PlayRunner::toScreen(Vec2 world) const { return engine_.camera().worldToScreen(world); }

Vec2 PlayRunner::point(const PlayScript::Line& line) {
    // Three words are a command with X and Y in world units; otherwise the word after the command
    // is a selector.
    if (line.words.size() == 3) {
        // Far beyond any screen, yet well within a float.
        constexpr double reach = 1e6;
        const auto x = scriptNumber(line.words[1]);
        const auto y = scriptNumber(line.words[2]);
        if (!x || !y || std::fabs(*x) > reach || std::fabs(*y) > reach) {
            scriptError("expected X Y, found '" + line.rest(1) + "'");
        }
        return {static_cast<float>(*x), static_cast<float>(*y)};
    }
    return centre(line.words[1]);
}

namespace {

double number(const std::string& word, const std::string& where) {
    if (const auto v = scriptNumber(word)) return *v;
    throw ScriptError(where + "expected a number, found '" + word + "'");
}

// Bounds the number before the cast, which would otherwise change a value that does not fit.
std::int32_t whole32(const std::string& word, const std::string& where) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    if (const auto v = scriptWhole(word, lo, hi)) return static_cast<std::int32_t>(*v);
    throw ScriptError(where + "expected a whole number from -2147483648 to 2147483647, found '" + word + "'");
}

bool truth(const std::string& word, const std::string& where) {
    if (word == "true" || word == "on") return true;
    if (word == "false" || word == "off") return false;
    throw ScriptError(where + "expected true or false, found '" + word + "'");
}

} // namespace

// Words are read by position with no check of how many there are, so a line must come with the
// shape its command needs. Branches that give input also run the frames in which the game takes it
// in; "call", "set", "mark" and "screenshot" run none.
void PlayRunner::execute(const PlayScript::Line& line) {
    const auto& w = line.words;
    const std::string& command = w[0];
    if (command == "wait") {
        // Rounded to whole frames: at 60 a second 0.25 s is 15 frames, and 0.004 s is none.
        frames(std::llround(number(w[1], where_) * fps_));
    } else if (command == "frames") {
        frames(std::llround(number(w[1], where_)));
    } else if (command == "tap") {
        for (const Vec2 world : tapPoints(w[1])) {
            // Worked out for each press, as the camera may have moved in the frames of the one
            // before.
            const Vec2 p = toScreen(world);
            engine_.pointerPress(0, p);
            // The press gets a frame of its own, so the game sees the pointer down before it goes
            // up. A tap takes two frames, an answer of three presses six.
            frames(1);
            engine_.pointerRelease(0, p);
            frames(1);
        }
    } else if (command == "drag") {
        // Both ends are fixed before the press; an end that moves during the drag is not followed.
        const Vec2 from = centre(w[1]);
        const Vec2 to = centre(w[3]);
        // Six words carry the seconds last. Without them the drag takes 0.5 s, which is 30 steps
        // at 60 frames a second and 32 frames with the press and the release.
        const double seconds = w.size() == 6 ? number(w[5], where_) : 0.5;
        // At least one step, so that a drag of 0 s still reaches its end and the division below is
        // never by zero.
        const long long steps = std::max<long long>(1, std::llround(seconds * fps_));
        engine_.pointerPress(0, toScreen(from));
        frames(1);
        // Starts at 1, as the press has already stood at the start. Of 30 steps the 15th is half
        // way and the last, with u exactly 1, is at the end point.
        for (long long i = 1; i <= steps; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(steps);
            engine_.pointerMove(0, toScreen(from + (to - from) * u));
            frames(1);
        }
        engine_.pointerRelease(0, toScreen(to));
        frames(1);
    } else if (command == "press") {
        // Kept in world units, so that a later release is put on the screen by the camera as it is
        // then.
        pointer_ = point(line);
        engine_.pointerPress(0, toScreen(*pointer_));
        frames(1);
    } else if (command == "move") {
        pointer_ = point(line);
        engine_.pointerMove(0, toScreen(*pointer_));
        frames(1);
    } else if (command == "release") {
        // Lets go where the last press or move was, or at the world's origin if the script has had
        // neither.
        engine_.pointerRelease(0, toScreen(pointer_.value_or(Vec2{})));
        frames(1);
    } else if (command == "key") {
        Device& device = engine_.services().device;
        // A tap is down and up again before the next frame, as a quick press reaches the window.
        device.setBackKeyHeld(w[2] != "up");
        // After any word but "up" and "tap" the key stays held through the frames of later lines.
        if (w[2] == "tap") device.setBackKeyHeld(false);
        frames(1);
    } else if (command == "call") {
        const auto dot = w[1].find('.');
        if (dot == std::string::npos) scriptError("expected class.operation, found '" + w[1] + "'");
        // The part before the dot is read as a controller selector, so "Pan:2.flip" runs flip on
        // the second Pan.
        Controller& c = controller("@" + w[1].substr(0, dot));
        const std::string op = w[1].substr(dot + 1);
        if (c.classInfo().findOperation(op) < 0) scriptError("class '" + c.className() + "' has no operation '" + op + "'");
        // Runs at once, whether or not the controller's object is active, and no frame follows: a
        // check on the next line sees only what the operation itself did.
        c.run(op);
    } else if (command == "set") {
        // Route flags are looked up before order selections, so the name decides how the value is
        // read: true or false for a flag, a whole number for a selection.
        if (bool* flag = findRouteFlag(w[1])) {
            *flag = truth(w[2], where_);
        } else if (std::int32_t* value = findOrderSelection(w[1])) {
            *value = whole32(w[2], where_);
        } else {
            scriptError("no route flag or order selection named '" + w[1] + "'");
        }
    } else if (command == "mark") {
        // Filed under the selector as written, so a later check must use the same words. Marking
        // again replaces the old place.
        const Vec3 p = object(w[1]).position();
        marks_[w[1]] = {p.x, p.y};
    } else if (command == "screenshot") {
        // A listener takes the picture's place: no file is written and none is counted.
        if (onScreenshot) {
            onScreenshot(w[1]);
            return;
        }
        // The headless app made the folder and checked it can be written before the game began.
        if (!shots_) return;
        // Made at the first picture and kept for the rest; a script without any never pays for it.
        if (!screenshot_) screenshot_ = std::make_unique<Screenshot>(assets_);
        try {
            screenshot_->save(engine_.scene(), engine_.camera(), engine_.drawnPulse(), engine_.flourishes(),
                              *shots_ + "/" + w[1] + ".png", engine_.card());
        } catch (const WriteFailed& e) {
            // Becomes a script error so that the message names the line that asked for the
            // picture.
            scriptError(e.what());
        }
        // Reached only after a save that worked, so the summary counts files that exist.
        ++screenshotsWritten_;
    } else if (command == "expect") {
        expect(line);
    }
}

// Checks one fact and returns quietly if it holds. A fact that is otherwise goes to fail(), while
// a question that makes no sense, such as the fill of an object with no image, goes to
// scriptError(); the two end a headless run with different exit codes. No frame runs here, so
// checks in a row all look at the same moment.
void PlayRunner::expect(const PlayScript::Line& line) {
    const auto& w = line.words;
    const std::string& what = w[1];
    auto expectBool = [&](bool expected, bool found, const std::string& subject) {
        if (expected != found) fail(subject + " " + show(expected), show(found));
    };
    auto expectCount = [&](const std::string& word, long long found, const std::string& subject) {
        // The script's number is held to 32 bits, then compared in the wider type of the count,
        // which is not cut.
        const long long expected = whole32(word, where_);
        if (expected != found) fail(std::to_string(expected) + " " + subject, std::to_string(found));
    };

    if (what == "scene") {
        // The rest of the line is the name, so it may have spaces in it.
        const std::string name = line.rest(2);
        if (engine_.scene().name() != name) fail("scene '" + name + "'", "'" + engine_.scene().name() + "'");
    } else if (what == "active") {
        // The object's own switch only: it can be active under a parent that is not. "drawn" below
        // takes the parents into account.
        expectBool(truth(w[3], where_), object(w[2]).activeSelf(), w[2] + " active");
    } else if (what == "drawn") {
        const SceneObject& o = object(w[2]);
        // An object without an image counts as not drawn here, where "image" and "fill" call it a
        // script error.
        expectBool(truth(w[3], where_), o.activeInHierarchy() && o.image() && o.image()->enabled(), w[2] + " drawn");
    } else if (what == "image") {
        const SceneObject& o = object(w[2]);
        if (!o.image()) scriptError("'" + w[2] + "' has no image");
        expectBool(truth(w[3], where_), o.image()->enabled(), w[2] + " image on");
    } else if (what == "fill") {
        const SceneObject& o = object(w[2]);
        if (!o.image()) scriptError("'" + w[2] + "' has no image");
        const double expected = number(w[3], where_);
        // A fill is a float and the script's number a double, so 0.3 would not match exactly.
        // Against 0.5, a fill of 0.5005 passes and 0.502 fails.
        if (std::fabs(o.image()->fillAmount() - expected) > 0.001) {
            fail("fill " + w[3] + " of " + w[2], show(o.image()->fillAmount()));
        }
    } else if (what == "playing") {
        const SceneObject& o = object(w[2]);
        if (!o.particles()) scriptError("'" + w[2] + "' has no particle system");
        expectBool(truth(w[3], where_), o.particles()->isPlaying(), w[2] + " playing");
    } else if (what == "enabled") {
        expectBool(truth(w[3], where_), controller(w[2]).enabled(), w[2] + " enabled");
    } else if (what == "animating") {
        const SceneObject& o = object(w[2]);
        if (!o.animator()) scriptError("'" + w[2] + "' has no animator");
        expectBool(truth(w[3], where_), o.animator()->enabled(), w[2] + " animating");
    } else if (what == "flag") {
        const bool* flag = findRouteFlag(w[2]);
        if (!flag) scriptError("no route flag named '" + w[2] + "'");
        expectBool(truth(w[3], where_), *flag, "flag " + w[2]);
    } else if (what == "value") {
        const std::int32_t* value = findOrderSelection(w[2]);
        if (!value) scriptError("no order selection named '" + w[2] + "'");
        expectCount(w[3], *value, "for " + w[2]);
    } else if (what == "ads") {
        const auto ad = Recorder::adNamed(w[2]);
        // Counts what the game asked for; "ads-shown" below counts those that were shown.
        if (!ad) scriptError("unknown ad kind '" + w[2] + "' (interstitial, video, rewarded1, rewarded2)");
        expectCount(w[3], recorder_.ads(*ad), w[2] + " requests");
    } else if (what == "ads-shown") {
        const auto ad = Recorder::adNamed(w[2]);
        if (!ad) scriptError("unknown ad kind '" + w[2] + "' (interstitial, video, rewarded1, rewarded2)");
        expectCount(w[3], recorder_.adsShown(*ad), w[2] + " ads shown");
    } else if (what == "card") {
        const std::string name = line.rest(2);
        const std::string found = engine_.card() ? "'" + engine_.card()->name() + "'" : "none";
        // A card's name is quoted and the word for no card is not, so a card that happened to be
        // called none would not pass for no card.
        if (found != (name == "none" ? name : "'" + name + "'")) fail("card " + name, found);
    } else if (what == "played") {
        const SceneObject& o = object(w[2]);
        if (!o.audio()) scriptError("'" + w[2] + "' has no audio source");
        expectCount(w[3], o.audio()->plays(), "plays of " + w[2]);
    } else if (what == "sounds") {
        expectCount(w[2], recorder_.sounds(), "sounds");
    } else if (what == "feedback") {
        // The sound's name is optional: with four words it is the third, with three it is left
        // out. The count is the last word in both.
        const std::string sound = w.size() == 4 ? w[2] : "";
        expectCount(w.back(), recorder_.feedbackPlays(sound), sound.empty() ? "answers heard" : "plays of answer " + sound);
    } else if (what == "music") {
        const std::string found = recorder_.music().empty() ? "none" : recorder_.music();
        if (w[2] != found) fail("music " + w[2], found);
    } else if (what == "musics") {
        expectCount(w[2], recorder_.musicStarts(), "music loops begun");
    } else if (what == "urls") {
        expectCount(w[2], static_cast<long long>(recorder_.urls().size()), "opened addresses");
    } else if (what == "url") {
        const StoreLinks& links = StoreLinks::game();
        std::string expected;
        if (w[2] == "store") {
            expected = links.store;
        } else if (w[2] == "developer") {
            expected = links.developer;
        } else if (w[2] == "entry" && w.size() == 4) {
            const long long k = whole32(w[3], where_);
            // Entries are numbered from 1, so entry 1 is the table's element 0. The check comes
            // before the subtraction is used as an index.
            if (k < 1 || k > static_cast<long long>(links.entries.size())) {
                scriptError("no link-table entry " + w[3]);
            }
            expected = links.entries[static_cast<std::size_t>(k - 1)];
        } else {
            scriptError("expected 'expect url entry K', 'expect url store' or 'expect url developer'");
        }
        // Only the latest address is compared; "urls" checks how many were opened.
        const std::string found = recorder_.urls().empty() ? "no address opened" : recorder_.urls().back();
        if (found != expected) fail("address " + expected, found);
    } else if (what == "log") {
        // The text is all between "log" and the last word, which is the count: "expect log saved
        // game 2" looks for "saved game" twice. A logged line must match as a whole, not in part.
        const std::string text = line.rest(2).substr(0, line.rest(2).rfind(' '));
        long long count = 0;
        for (const std::string& l : recorder_.logLines()) {
            count += l == text ? 1 : 0;
        }
        expectCount(w.back(), count, "log lines '" + text + "'");
    } else if (what == "resolution") {
        const auto r = recorder_.lastResolution();
        // Compared as text, so the numbers must be written plainly: 0800 does not match 800.
        const std::string expected = w[2] + " x " + w[3];
        const std::string found = r ? std::to_string((*r)[0]) + " x " + std::to_string((*r)[1]) : "none requested";
        if (expected != found) fail("resolution " + expected, found);
    } else if (what == "quit") {
        if (!recorder_.quitRequested()) fail("a quit", "none");
    } else if (what == "pos") {
        const Vec3 p = object(w[2]).position();
        const double x = number(w[3], where_);
        const double y = number(w[4], where_);
        // Up to 1 unit off is allowed on each axis by itself, and z is not looked at.
        if (std::fabs(p.x - x) > 1 || std::fabs(p.y - y) > 1) {
            fail(w[2] + " at " + w[3] + " " + w[4], show(p.x) + " " + show(p.y));
        }
    } else if (what == "above") {
        const SceneObject& over = object(w[2]);
        const SceneObject& under = object(w[3]);
        // An object has no order against itself, so this is a mistake in the script and not a
        // failed check.
        if (&over == &under) scriptError("'" + w[2] + "' and '" + w[3] + "' are one object");
        if (!drawnOver(over, under)) {
            // A child is always drawn over its parent, whatever is brought to front: say so.
            const std::string holds = inside(under, over) ? ", which holds it" : "";
            fail(w[2] + " drawn over " + w[3], w[3] + " drawn over " + w[2] + holds);
        }
    } else if (what == "hint") {
        const auto& gesture = engine_.handGesture();
        const auto said = [](const std::optional<HandGesture>& g) -> std::string {
            // `to` is read only for a drag; a tap has none.
            if (!g) return "none";
            return g->kind == HandGesture::Kind::Tap ? "tap " + g->from->name()
                                                     : "drag " + g->from->name() + " to " + g->to->name();
        };
        // Stays empty for any word but "tap" and "drag", and the check then holds only when no
        // gesture is being shown. The points are left blank, as a script says which objects are
        // meant and not where they are.
        std::optional<HandGesture> expected;
        if (w[2] == "tap") expected = HandGesture{HandGesture::Kind::Tap, &object(w[3]), nullptr, {}, {}};
        if (w[2] == "drag") expected = HandGesture{HandGesture::Kind::Drag, &object(w[3]), &object(w[5]), {}, {}};
        const bool held = expected ? gesture && gesture->sameAction(*expected) : !gesture;
        if (!held) fail("hint " + said(expected), said(gesture));
    } else if (what == "drawn-top") {
        // As this frame draws the scene: the item in the hand above everything.
        const SceneObject& top = object(w[2]);
        DrawnPictures drawn;
        // Draws into a list in place of a screen, through the same scene drawer, so the order is
        // the real one. Only the scene is drawn, without a card that may lie over it.
        drawScene(engine_.scene(), engine_.camera(), drawn, engine_.drawnPulse(), engine_.flourishes());
        std::map<const std::string*, const SceneObject*> owners;
        imagesOf(engine_.scene().root(), owners);
        const SceneObject* over = nullptr;
        bool reached = false;
        for (const std::string* sprite : drawn.sprites) {
            const auto owner = owners.find(sprite);
            if (owner == owners.end()) continue; // no object's (the lifted item's shadow)
            const bool ofTop = owner->second == &top || inside(*owner->second, top);
            // From the first picture of the object on, a picture that is neither its own nor of
            // something inside it lies over it. With jug, lid, plate drawn in that order and the
            // lid inside the jug, the jug fails because of the plate. Should several lie over it,
            // the last is named.
            reached = reached || ofTop;
            if (reached && !ofTop) over = owner->second;
        }
        // Asked first: an object that was not drawn has nothing over it and would otherwise pass.
        if (!reached) fail(w[2] + " drawn over everything", w[2] + " not drawn");
        if (over) fail(w[2] + " drawn over everything", over->name() + " drawn over it");
    } else if (what == "at-mark" || what == "off-mark") {
        const auto mark = marks_.find(w[2]);
        if (mark == marks_.end()) scriptError("no 'mark " + w[2] + "' before this line");
        const Vec3 p = object(w[2]).position();
        // A straight line, unlike "pos": 0.9 off on both axes is about 1.27 units, which "pos"
        // allows and this counts as away.
        const float distance = std::hypot(p.x - mark->second.x, p.y - mark->second.y);
        const bool atMark = distance <= 1.0f;
        // One test serves both words, which are exact opposites; a distance of just 1 is still at
        // the mark.
        if (atMark != (what == "at-mark")) {
            fail(w[2] + (what == "at-mark" ? " at its mark" : " away from its mark"),
                 "it " + show(distance) + " units from it");
        }
    }
}

} // namespace burger
