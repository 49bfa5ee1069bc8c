/*
 * Feeds small in-memory scenes to the engine and checks how they are bound or refused. The broken
 * ones form a table: a row holds a scene's text and the pieces of message it must raise, and one
 * parameterised test plays each row in a fresh world. That world has to be built before the scene
 * starts, since it registers the controller classes and the faulty recipes the rows refer to. The
 * tests after the table count the reads of a shared sound, try a missing scene and a failing scene
 * change, and compare bound pointers with the objects and components they should point at.
 */
#include "TestWorld.hpp"

#include <gtest/gtest.h>

namespace burger::test {

namespace {

// Controllers with one reference field each, of each kind a field can be.
template <class P>
class holder : public Controller {
public:
    // Starts null and is filled from the scene's "fields". A scene that leaves it out is refused,
    // as the two LeftUnset rows expect, so a loaded holder has it set.
    P* it = nullptr;
    // The name is picked at compile time from P, so each kind of holder has a differently named
    // field and a message quoting the name shows which kind was refused. The table and the binding
    // test spell these names out in their JSON, so a change here must be made there too.
    static const char* field() {
        if constexpr (std::is_same_v<P, SceneObject>) {
            return "target";
        } else if constexpr (std::is_same_v<P, Image>) {
            return "picture";
        } else if constexpr (std::is_same_v<P, Animator>) {
            return "motion";
        } else if constexpr (std::is_same_v<P, ParticleSystem>) {
            return "sparks";
        } else {
            // Reached by any P not listed above; of the holders registered below that is only the
            // one for AudioSource.
            return "voice";
        }
    }
    // Ties the scene's field name to the member. The member's pointer type is all the holder tells
    // about its kind, and the expected messages ("needs an image", "needs an animator") follow
    // from it.
    static void describe(ClassBuilder<holder>& c) { c.field(field(), &holder::it); }
};

// A world that also knows the holder classes and two faulty recipes, so that a row can reach them
// by name alone.
class LoaderWorld : public TestWorld {
public:
    LoaderWorld() {
        registry.add<holder<SceneObject>>("objectholder");
        registry.add<holder<Image>>("imageholder");
        registry.add<holder<Animator>>("animatorholder");
        registry.add<holder<ParticleSystem>>("particlesholder");
        registry.add<holder<AudioSource>>("audioholder");
        // Parses as JSON but names a wave that is refused, so the fault lies inside the recipe.
        // The rows expect the message to lead from the object through its 'sound' field to
        // broken.json, and one of them on to 'wave'.
        files[assets.soundPath("broken")] = R"({"voices": [{"wave": "hum"}]})";
        // Three notes with no lengths given fill 3 beats while the loop declares 4, which is the
        // mismatch the BrokenMusicRecipe row expects to read in the message.
        files[assets.musicPath("offbeat")] = R"({"beats": 4, "parts": [{"notes": "C4 E4 G4"}]})";
    }
};

// A scene of `objects` plus one plain object, "plain", that carries nothing.
std::string sceneOf(const std::string& objects) {
    // `objects` follows a comma, so it must hold at least one object; it may hold several
    // separated by commas, as the DuplicateName row does. "plain" exists so that a reference can
    // find its object and still fail for want of a component, a different error from naming an
    // object that is not there.
    return R"({"objects": [{"name": "plain"}, )" + objects + "]}";
}

// One object "h" with one controller and one field. holderOf("imageholder", "pictur", "plain")
// gives a controller of class "imageholder" whose fields are {"pictur": "plain"}. The arguments
// are pasted in unescaped, so they must not contain quotes or backslashes.
std::string holderOf(const std::string& cls, const std::string& field, const std::string& target) {
    return R"({"name": "h", "controllers": [{"class": ")" + cls + R"(", "fields": {")" + field + R"(": ")" +
           target + R"("}}]})";
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits only.
struct BadScene {
    const char* name;
    std::string json;
    std::vector<std::string> says; // beside the file's name
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadScene& c, std::ostream* os) { *os << c.name; }

class SceneLoaderError : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderError, NamesTheFileTheObjectAndTheField) {
    LoaderWorld w;
    // The name given here comes back in the message as "memory/bad.json", which the prefix check
    // below relies on.
    w.scene("bad", GetParam().json);
    try {
        w.start("bad");
        // FAIL returns from the test and throws nothing by default, so the handler below does not
        // swallow it. An exception of another type is not caught here and fails the test as well.
        FAIL() << "the scene loaded";
    } catch (const GameError& e) {
        const std::string message = e.what();
        // The file must come first in the message, so this tests the start of the text and not
        // merely its presence.
        EXPECT_TRUE(message.starts_with("memory/bad.json: ")) << message;
        // Each piece is looked for on its own: their order in the message is not checked, and one
        // missing piece does not stop the others from being reported.
        for (const std::string& part : GetParam().says) {
            EXPECT_NE(message.find(part), std::string::npos) << "no \"" << part << "\" in: " << message;
        }
    }
}

// Misspellings such as "postion", "feilds" and "wigle" are what their rows are about, so
// correcting one removes the fault it tests. DuplicateName puts its second "a" among the children
// of "tray", which makes names unique over the whole tree and not just among siblings. Rows about
// the JSON itself or the music write the whole scene out instead of using sceneOf, because the
// fault does not lie in an object.
INSTANTIATE_TEST_SUITE_P(
    SceneLoader, SceneLoaderError,
    ::testing::Values(
        BadScene{"MalformedJson", R"({"objects": [{"name": "a",]})", {"malformed JSON"}},
        BadScene{"UnknownClass", sceneOf(R"({"name": "a", "controllers": [{"class": "nosuch"}]})"),
                 {"object 'a'", "unknown class 'nosuch'"}},
        BadScene{"UnknownObjectField", sceneOf(R"({"name": "a", "postion": [1, 2]})"),
                 {"object 'a'", "unknown field 'postion'"}},
        BadScene{"UnknownFieldOfAChild",
                 sceneOf(R"({"name": "tray", "children": [{"name": "cup", "image": {"sprite": "loading_sparkle",
                           "size": [1, 1], "colour": "#fff"}}]})"),
                 {"object 'cup'", "image", "unknown field 'colour'"}},
        BadScene{"UnknownControllerField", sceneOf(holderOf("imageholder", "pictur", "plain")),
                 {"object 'h'", "controller 'imageholder'", "field 'pictur'", "no such field"}},
        BadScene{"UnknownControllerEntry",
                 sceneOf(R"({"name": "h", "controllers": [{"class": "probe", "feilds": {}}]})"),
                 {"object 'h'", "controller", "unknown field 'feilds'"}},
        BadScene{"UnknownButtonOperation",
                 sceneOf(R"({"name": "b", "button": {"run": "probe.pnig"}, "controllers": [{"class": "probe"}]})"),
                 {"object 'b'", "button", "field 'run'", "'pnig'"}},
        BadScene{"UnknownButtonClass", sceneOf(R"({"name": "b", "button": {"run": "nosuch.ping"}})"),
                 {"object 'b'", "button", "field 'run'", "'nosuch'"}},
        BadScene{"ButtonOnAnObjectWithoutItsClass",
                 sceneOf(R"({"name": "b", "button": {"run": "probe.ping", "on": "plain"}})"),
                 {"object 'b'", "button", "field 'on'", "'plain'", "'probe'"}},
        BadScene{"DanglingReference", sceneOf(holderOf("objectholder", "target", "ghost")),
                 {"object 'h'", "field 'target'", "no object named 'ghost'"}},
        BadScene{"ImageFieldOnAnObjectWithoutOne", sceneOf(holderOf("imageholder", "picture", "plain")),
                 {"object 'h'", "field 'picture'", "needs an image", "'plain'"}},
        BadScene{"AnimatorFieldOnAnObjectWithoutOne", sceneOf(holderOf("animatorholder", "motion", "plain")),
                 {"object 'h'", "field 'motion'", "needs an animator", "'plain'"}},
        BadScene{"ParticlesFieldOnAnObjectWithoutThem", sceneOf(holderOf("particlesholder", "sparks", "plain")),
                 {"object 'h'", "field 'sparks'", "needs a particle system", "'plain'"}},
        BadScene{"AudioFieldOnAnObjectWithoutOne", sceneOf(holderOf("audioholder", "voice", "plain")),
                 {"object 'h'", "field 'voice'", "needs an audio source", "'plain'"}},
        BadScene{"ControllerFieldLeftUnset", sceneOf(R"({"name": "h", "controllers": [{"class": "imageholder"}]})"),
                 {"object 'h'", "controller 'imageholder'", "field 'picture'", "not set (it needs an image)"}},
        BadScene{"ObjectFieldLeftUnset", sceneOf(R"({"name": "h", "controllers": [{"class": "objectholder"}]})"),
                 {"object 'h'", "field 'target'", "not set (it needs a scene object)"}},
        BadScene{"DuplicateName", sceneOf(R"({"name": "a"}, {"name": "tray", "children": [{"name": "a"}]})"),
                 {"object 'a'", "duplicate"}},
        BadScene{"NameWithADot", sceneOf(R"({"name": "bun.top"})"), {"object 'bun.top'", "field 'name'", "dot"}},
        BadScene{"MissingSprite", sceneOf(R"({"name": "a", "image": {"sprite": "nosuch", "size": [1, 1]}})"),
                 {"object 'a'", "image", "field 'sprite'", "'nosuch'"}},
        BadScene{"MissingParticleSprite", sceneOf(R"({"name": "a", "particles": {"shape": "nosuch"}})"),
                 {"object 'a'", "particles", "field 'shape'", "'nosuch'"}},
        BadScene{"MissingSound", sceneOf(R"({"name": "a", "audio": {"sound": "nosuch"}})"),
                 {"object 'a'", "audio", "field 'sound'", "'nosuch'"}},
        BadScene{"BrokenSoundRecipe", sceneOf(R"({"name": "a", "audio": {"sound": "broken"}})"),
                 {"object 'a'", "audio", "field 'sound'", "broken.json", "field 'wave'"}},
        BadScene{"NextNamesNoClip",
                 sceneOf(R"({"name": "a", "animator": {"clips": [{"name": "wait", "next": "gone"}]}})"),
                 {"object 'a'", "clip 'wait'", "field 'next'", "'gone'"}},
        BadScene{"BrokenSoundAfterAGoodOne",
                 sceneOf(R"({"name": "a", "tap": {"sound": "click"}}, {"name": "b", "audio": {"sound": "broken"}})"),
                 {"object 'b'", "audio", "field 'sound'", "broken.json"}},
        BadScene{"TapSoundMissing", sceneOf(R"({"name": "a", "tap": {"sound": "nosuch"}})"),
                 {"object 'a'", "tap", "field 'sound'", "'nosuch'"}},
        BadScene{"TapClipTheAnimatorLacks",
                 sceneOf(R"({"name": "a", "animator": {"clips": [{"name": "rest"}]},
                           "tap": {"sound": "click", "clip": "wigle"}})"),
                 {"object 'a'", "tap", "field 'clip'", "'wigle'"}},
        BadScene{"TapClipWithoutAnimator", sceneOf(R"({"name": "a", "tap": {"sound": "click", "clip": "wiggle"}})"),
                 {"object 'a'", "tap", "field 'clip'", "no animator"}},
        BadScene{"HandTapWithoutAButton", sceneOf(R"({"name": "a", "hand": "tap"})"),
                 {"object 'a'", "field 'hand'", "has none"}},
        BadScene{"HandOfAnUnknownKind",
                 sceneOf(R"({"name": "a", "hand": "drag", "button": {"run": "probe.ping"}},
                           {"name": "p", "controllers": [{"class": "probe"}]})"),
                 {"object 'a'", "field 'hand'", "'drag'"}},
        BadScene{"CheerSoundMissing",
                 sceneOf(R"({"name": "a", "celebrate": {"sound": "nosuch", "at": [0, 0], "burst": {}}})"),
                 {"object 'a'", "celebrate", "field 'sound'", "'nosuch'"}},
        BadScene{"CheerWithoutItsPlace", sceneOf(R"({"name": "a", "celebrate": {"sound": "jingle", "burst": {}}})"),
                 {"object 'a'", "celebrate", "field 'at'"}},
        BadScene{"CheerThatNeverEnds",
                 sceneOf(R"({"name": "a", "celebrate": {"sound": "jingle", "at": [0, 0], "burst": {"looping": true}}})"),
                 {"object 'a'", "celebrate: burst", "field 'looping'", "cannot loop"}},
        BadScene{"CheerBurstPlayingFromTheStart",
                 sceneOf(R"({"name": "a", "celebrate": {"sound": "jingle", "at": [0, 0], "burst": {"playing": true}}})"),
                 {"object 'a'", "celebrate: burst", "field 'playing'"}},
        BadScene{"CheerBurstOfAMissingSprite",
                 sceneOf(R"({"name": "a", "celebrate": {"sound": "jingle", "at": [0, 0], "burst": {"shape": "nosuch"}}})"),
                 {"object 'a'", "celebrate: burst", "field 'shape'", "'nosuch'"}},
        BadScene{"MissingMusic", R"({"music": "nosuch", "objects": []})", {"field 'music'", "no music 'nosuch'"}},
        BadScene{"BrokenMusicRecipe", R"({"music": "offbeat", "objects": []})",
                 {"field 'music'", "offbeat.json", "part 1", "the notes last 3 beats, the loop 4"}},
        BadScene{"WrongTypeOfValue", sceneOf(R"({"name": "a", "position": "middle"})"),
                 {"object 'a'", "field 'position'"}}),
    [](const ::testing::TestParamInfo<BadScene>& p) { return std::string(p.param.name); });

// Every button of a scene clicks: its recipe is read and checked once, not once a button.
TEST(SceneLoader, ASoundNamedByManyObjectsIsReadOnceAScene) {
    TestWorld w;
    std::string objects;
    for (int i = 0; i < 30; ++i) {
        // The first object gets no comma before it, so the list starts cleanly: "b0", then ", "
        // and "b1", up to "b29".
        objects += std::string(i ? ", " : "") + R"({"name": "b)" + std::to_string(i) + R"(", "tap": {"sound": "click"}})";
    }
    // Names the same sound through an audio source instead of a tap, so the one read has to serve
    // both kinds of use: 30 taps and 1 source make 31 mentions.
    objects += R"(, {"name": "speaker", "audio": {"sound": "click"}})";
    w.scene("buttons", R"({"objects": [)" + objects + "]}");
    int reads = 0;
    const std::string click = w.assets.soundPath("click");
    // Replaces how the assets read a file and how they tell that it exists. It has to come before
    // the start, or the reads of the load would go uncounted. Both functions look in the world's
    // in-memory files first and then on disk, so the scene "buttons" and the real click recipe are
    // both found.
    w.assets.setSource(
        [&](const std::string& path, FileKind kind) -> std::optional<std::string> {
            // Counted before the lookup, so an attempt that finds nothing would count too.
            if (path == click) ++reads;
            if (const auto it = w.files.find(path); it != w.files.end()) return it->second;
            return readBoundedFile(path, kind);
        },
        [&](const std::string& path) { return w.files.contains(path) || fileExists(path); });
    w.start("buttons");
    EXPECT_EQ(reads, 1);
    // The last object of the list is there, so the single read does not come from a load that
    // stopped early.
    EXPECT_NE(w.engine->scene().find("speaker"), nullptr);
}

TEST(SceneLoader, AMissingSceneIsAnErrorNamingIt) {
    TestWorld w;
    try {
        w.start("nowhere");
        FAIL() << "started a scene that is not there";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("no scene named 'nowhere'"), std::string::npos) << e.what();
    }
}

TEST(SceneLoader, AFailedSceneChangeLeavesTheRunningSceneAsItWas) {
    TestWorld w;
    w.scene("s", R"({"objects": [{"name": "a", "controllers": [{"class": "probe"}]}]})");
    // Well-formed, but its sprite does not exist, so the failure comes while the scene is being
    // loaded and not from a missing file.
    w.scene("other", R"({"objects": [{"name": "x", "image": {"sprite": "nosuch", "size": [1, 1]}}]})");
    w.start("s");
    // A delay of 0 makes the call due in the next frame, so the scene change happens inside
    // frames(1), where the throw is expected.
    w.controllerOf("a").later(&probe::leave, 0);
    // No onSceneRefused handler is set here, so the error comes out of the frame itself.
    // SceneRefusalTest.cpp covers the case with a handler.
    EXPECT_THROW(w.frames(1), GameError);
    EXPECT_EQ(w.engine->scene().name(), "s");
}

TEST(SceneLoader, FieldsTakeTheNamedObjectOrItsComponentAndButtonsTheirController) {
    LoaderWorld w;
    // "cup" carries each kind of component, so all five holders can name the same object and
    // differ only in what they receive. The two probes stand in a fixed order because
    // "plainbutton" gives no "on" and must get the earlier one.
    w.scene("s", R"({"objects": [
      {"name": "cup", "image": {"sprite": "loading_sparkle", "size": [10, 10]},
       "animator": {"clips": [{"name": "idle"}]}, "particles": {"burst": 3}, "audio": {"sound": "click"}},
      {"name": "first", "controllers": [{"class": "probe"}]},
      {"name": "second", "controllers": [{"class": "probe"}]},
      {"name": "h", "controllers": [
        {"class": "objectholder", "fields": {"target": "cup"}},
        {"class": "imageholder", "fields": {"picture": "cup"}},
        {"class": "animatorholder", "fields": {"motion": "cup"}},
        {"class": "particlesholder", "fields": {"sparks": "cup"}},
        {"class": "audioholder", "fields": {"voice": "cup"}}
      ]},
      {"name": "plainbutton", "button": {"run": "probe.ping"}},
      {"name": "onbutton", "button": {"run": "probe.pong", "on": "second"}}
    ]})");
    w.start("s");
    SceneObject& cup = w.object("cup");
    // The number picks the controller by its place in the list of "h", so these indexes follow the
    // order written in the JSON above.
    EXPECT_EQ(w.controllerOf<holder<SceneObject>>("h", 0).it, &cup);
    EXPECT_EQ(w.controllerOf<holder<Image>>("h", 1).it, cup.image());
    EXPECT_EQ(w.controllerOf<holder<Animator>>("h", 2).it, cup.animator());
    EXPECT_EQ(w.controllerOf<holder<ParticleSystem>>("h", 3).it, cup.particles());
    EXPECT_EQ(w.controllerOf<holder<AudioSource>>("h", 4).it, cup.audio());

    // Compared by address, since both candidates are probes and the type alone would not tell them
    // apart.
    EXPECT_EQ(&w.object("plainbutton").button()->target(), &w.controllerOf("first")) << "the first of its class";
    EXPECT_EQ(&w.object("onbutton").button()->target(), &w.controllerOf("second"));
    // Goes beyond the stored target: the tap must run the button's named operation, on the probe
    // that "on" chose.
    w.object("onbutton").button()->tap();
    EXPECT_EQ(takeEvents("p"), std::vector<std::string>{"pong second"});
}

} // namespace

} // namespace burger::test
