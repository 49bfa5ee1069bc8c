/*
 * Checks the errors that controllers find in what their scene hands them, such as a drag step that
 * needs an image the object lacks. Scenes are generated from the registry's own description of a
 * class, complete except for one chosen gap, so the refusal can be put down to that gap. A table
 * runs the kinds of gap, and a companion test shows that the same classes load once the gap is
 * filled. The remaining tests cover how refusals are reported: several in one scene, during a
 * scene change, for a scene named ahead, and by the scene check over folders on disk.
 */
#include "TestWorld.hpp"

#include "interaction/DraggableItem.hpp"
#include "interaction/DropAndReturnItem.hpp"
#include "platform/SceneCheck.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include <unistd.h>

namespace burger::test {

namespace {

// Items whose rules ask of their own object what a scene may fail to give.
template <const DragRules& Rules>
class ruleditem : public DraggableItem {
public:
    // The rules are a template argument, so each rule set makes a class of its own that can be
    // registered under its own name. The argument is a reference, which is why the rule sets below
    // are objects at namespace scope and not locals.
    ruleditem() : DraggableItem(Rules) {}
    SceneObject* placed = nullptr;
    static void describe(ClassBuilder<ruleditem>& c) { BURGER_FIELD(c, placed); }
};
// The step hides a field that ruleditem does not describe, as it describes only `placed`. No scene
// can supply it, so this class is refused whatever it is given.
const DragRules unknownFieldRules{.target = "target", .afterMove = {hide("nosuchfield")}};
// Placing by end gate makes the item switch off its own image once placed, so an item without an
// image is refused.
const DragRules endGateRules{.target = "target", .reached = DragRules::Reached::EndGate};
// Taking the rest position after the animation needs an animator on the item itself, and withImage
// gives none.
const DragRules afterAnimationRules{.target = "target", .capture = DragRules::Capture::AfterAnimation};

class choiceitem : public DropAndReturnItem {
public:
    choiceitem() : DropAndReturnItem(rules) {}
    // Adds the fields shared by the family. The class has none of its own, yet a scene must still
    // bind the shared ones, as the hand-written scene further down does.
    static void describe(ClassBuilder<choiceitem>& c) { describeFamily(c); }
    // Static, so the constructor can pass it to the base before any member of the item itself
    // exists.
    static inline const DragRules rules{.depth = 500, .target = "target"};
};

// An object a field is bound to when the scene gives it all a class may use of it: an
// image and an animator always, and what the field's own kind needs.
std::string objectFor(const std::string& name, FieldKind kind) {
    // The object is left open here so that the parts below can be appended; each begins with its
    // own comma and the return closes the brace.
    std::string o = R"({"name": ")" + name +
                    R"(", "image": {"sprite": "loading_sparkle", "size": [10, 10]}, "animator": {"clips": [{"name": "idle"}]})";
    if (kind == FieldKind::Particles) o += R"(, "particles": {"burst": 3})";
    if (kind == FieldKind::Audio) o += R"(, "audio": {"sound": "click"})";
    return o + "}";
}

// A scene of one controller of `cls` on "item" (whose own object carries `own`), each of
// its fields bound to an object of its own carrying what the field's kind needs, except
// `bare`, bound to an object that carries nothing.
std::string sceneFor(const ControllerRegistry& registry, const std::string& cls, const std::string& own,
                     const std::string& bare) {
    // Always present, even when no field is bound to it, so whole and broken scenes differ only in
    // a binding.
    std::string objects = R"({"name": "nothing"})";
    std::string fields;
    // The class must already be registered, since the result of the lookup is used directly.
    // Walking its described fields means that a field added to a class is bound here without any
    // change to the tests.
    for (const FieldInfo& f : registry.find(cls)->fields) {
        // With `bare` "jug2", the field jug2 is bound to "nothing" and any other field X to
        // "of_X". A `bare` that matches no field gives the complete scene.
        const std::string target = f.name == bare ? "nothing" : "of_" + f.name;
        objects += ", " + objectFor("of_" + f.name, f.kind);
        // Builds entries of the form "jug2": "of_jug2" with exactly this spacing; the meet1fry
        // test searches for such an entry as text.
        fields += (fields.empty() ? "\"" : ", \"") + f.name + "\": \"" + target + "\"";
    }
    // `own` is pasted straight after the position, so it must begin with a comma, as the two
    // constants below do.
    return R"({"objects": [)" + objects + R"(, {"name": "item", "position": [100, 100])" + own +
           R"(, "controllers": [{"class": ")" + cls + R"(", "fields": {)" + fields + "}}]}]}";
}

const std::string withImage = R"(, "image": {"sprite": "loading_sparkle", "size": [80, 80]}, "collider": {"box": [80, 80]})";
// Keeps the same collider as withImage, so the image is the only thing taken away.
const std::string withoutImage = R"(, "collider": {"box": [80, 80]})";

// Adds the item classes defined above. The other classes in the table, such as "knifedrag" and
// "jugdrag", are not added here and must already be in the registry that TestWorld sets up.
class RefusalWorld : public TestWorld {
public:
    RefusalWorld() {
        registry.add<ruleditem<unknownFieldRules>>("unknownfielditem");
        registry.add<ruleditem<endGateRules>>("endgateitem");
        registry.add<ruleditem<afterAnimationRules>>("animateditem");
        registry.add<choiceitem>("choiceitem");
    }
};

// One kind of gap. It lies either in `own`, what the item's object carries, or in `bare`, the
// field whose object carries nothing, while `says` holds only what is special to the row.
struct BrokenScene {
    const char* name;
    const char* cls;
    std::string own;
    const char* bare; // the field bound to an object that carries nothing
    std::vector<std::string> says;
};
// Lets GoogleTest print the row's name in a failure instead of the bytes of the struct.
void PrintTo(const BrokenScene& c, std::ostream* os) { *os << c.name; }

// Each kind of scene error that a controller finds in what its scene hands it.
const std::vector<BrokenScene> brokenScenes{
    {"DragStepNamesAFieldTheClassLacks", "unknownfielditem", withImage, "", {"field 'nosuchfield'", "no such field"}},
    {"DragStepStopsAnAnimatorTheObjectLacks", "knifedrag", withImage, "knife", {"field 'knife'", "no animator"}},
    {"DragStepSwitchesOffAnImageTheItemLacks", "jugpointer", withoutImage, "", {"image", "has none"}},
    {"PlacedItemSwitchesOffAnImageItLacks", "endgateitem", withoutImage, "", {"image", "once placed"}},
    {"ItemRestsWhereAnAnimationItLacksEnds", "animateditem", withImage, "", {"animator", "its own animation"}},
    {"ChoiceItemShowsAgainAnImageItLacks", "choiceitem", withoutImage, "", {"image", "rest marker"}},
    {"FieldObjectLacksTheImageItSwitchesOff", "jugdrag", withImage, "jug2", {"field 'jug2'", "image", "'nothing'"}},
    {"FieldObjectLacksTheAnimatorItReads", "eggdrag", withImage, "egg2", {"field 'egg2'", "animator", "'nothing'"}},
};

class SceneRefusal : public testing::TestWithParam<BrokenScene> {};

TEST_P(SceneRefusal, IsFoundWhenTheSceneIsMadeAndNamesTheFileTheObjectAndTheField) {
    const BrokenScene& c = GetParam();
    RefusalWorld w;
    w.scene("broken", sceneFor(w.registry, c.cls, c.own, c.bare));
    try {
        w.start("broken");
        FAIL() << "the scene was made";
    } catch (const GameError& e) {
        const std::string message = e.what();
        // These three pieces are expected of every row, so the table need not repeat them. The
        // object is always "item", the one sceneFor gives the controller to.
        std::vector<std::string> parts{"memory/broken.json", "object 'item'", "controller '" + std::string(c.cls) + "'"};
        parts.insert(parts.end(), c.says.begin(), c.says.end());
        for (const std::string& part : parts) {
            EXPECT_NE(message.find(part), std::string::npos) << "no \"" << part << "\" in: " << message;
        }
    }
}

// The row's name ends the test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryKind, SceneRefusal, testing::ValuesIn(brokenScenes),
                         [](const testing::TestParamInfo<BrokenScene>& p) { return std::string(p.param.name); });

TEST(SceneRefusal, TheSameSceneWithWhatItNeedsIsMade) {
    RefusalWorld w;
    for (const BrokenScene& c : brokenScenes) {
        if (std::string(c.cls) == "unknownfielditem") continue; // broken whatever the scene gives it
        // Gives the item both an image and an animator, and leaves no field bare. One world serves
        // all the classes: "whole" is redefined on each turn and started again, and the class is
        // printed on failure because the scene's name does not tell the turns apart.
        w.scene("whole", sceneFor(w.registry, c.cls, withImage + R"(, "animator": {"clips": [{"name": "in"}]})", ""));
        EXPECT_NO_THROW(w.start("whole")) << c.cls;
    }
}

// The frying step's oil enables the raw items' controllers: objects that carry none are refused.
TEST(SceneRefusal, AFieldObjectLackingTheControllerItsClassEnablesIsNamed) {
    RefusalWorld w;
    std::string json = sceneFor(w.registry, "meet1fry", withImage, "");
    // Has to match the text sceneFor writes to the letter. If it were not found, replace would be
    // given npos and throw std::out_of_range.
    const std::string ownMeat = R"("meet1": "of_meet1")";
    // Rebinds meet1 to "item", which carries the meet1fry controller, while chiken1 stays on a
    // generated object without controllers. One field is then satisfied and the other is not, in a
    // single message.
    json.replace(json.find(ownMeat), ownMeat.size(), R"("meet1": "item")");
    w.scene("broken", json);
    try {
        w.start("broken");
        FAIL() << "the scene was made";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("controller 'meet1fry': field 'chiken1': needs an object carrying a 'chikendrag' "
                               "controller, and 'of_chiken1' carries none"),
                  std::string::npos)
            << message;
        // The closing quote matters: it keeps this search from matching a longer field name that
        // starts with meet1.
        EXPECT_EQ(message.find("field 'meet1'"), std::string::npos) << "the raw meat carries its own: " << message;
    }
}

TEST(SceneRefusal, EveryControllerOfTheSceneIsCheckedAndAllItsErrorsReported) {
    RefusalWorld w;
    // Both items lack an image and each class needs one for a reason of its own. If checking
    // stopped at the first error, "object 'second'" would be missing from the message.
    w.scene("broken", R"({"objects": [
      {"name": "first", "collider": {"box": [10, 10]}, "controllers": [{"class": "endgateitem", "fields": {"placed": "first"}}]},
      {"name": "second", "collider": {"box": [10, 10]}, "controllers": [{"class": "choiceitem",
        "fields": {"juiceStartPosition": "first", "Particle": "sparks", "particleaudio": "voice"}}]},
      {"name": "sparks", "particles": {"burst": 3}},
      {"name": "voice", "audio": {"sound": "click"}}
    ]})");
    try {
        w.start("broken");
        FAIL() << "the scene was made";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("object 'first'"), std::string::npos) << message;
        EXPECT_NE(message.find("object 'second'"), std::string::npos) << message;
    }
}

// The window's way: a game asked to open a bad scene stays on the one it has.
TEST(SceneRefusal, ARefusedSceneChangeLeavesTheGameWhereItWas) {
    RefusalWorld w;
    w.scene("s", R"({"objects": [{"name": "a", "controllers": [{"class": "probe"}]}]})");
    w.scene("other", sceneFor(w.registry, "jugdrag", withImage, "jug2"));
    w.start("s");
    std::vector<std::string> refused;
    // With a handler set, a refusal is passed to it and the frame carries on; without one the
    // error is thrown out of the frame, as SceneLoaderTest.cpp expects.
    w.engine->onSceneRefused = [&](const std::string& scene, const std::string& error) {
        refused.push_back(scene + ": " + error);
    };
    probe::logUpdates = true;
    probe& a = w.controllerOf("a");
    // Due at t = 0.5, long after the refusal in the first frame, so it shows that the refused
    // change did not drop the scene's queue.
    a.later(&probe::ping, 0.5);
    // Three requests for the same broken scene fall due in one frame, yet only one report is
    // expected.
    for (int i = 0; i < 3; ++i) a.later(&probe::leave, 0);
    w.frames(1);
    EXPECT_EQ(w.engine->scene().name(), "s");
    ASSERT_EQ(refused.size(), 1u) << "reported once, however often it is asked for";
    EXPECT_NE(refused[0].find("field 'jug2'"), std::string::npos) << refused[0];
    // Asks once more in a later frame, so the single report must hold across frames and not just
    // within one.
    a.later(&probe::leave, 0);
    // With the first frame this makes 41, hence the 41 updates expected below. At 60 frames a
    // second the call due at 0.5 runs in the 31st, well inside that.
    w.frames(40);
    EXPECT_EQ(refused.size(), 1u);
    const std::vector<std::string> seen = takeEvents();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "ping a"), 1) << "the calls pending in the scene still run";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "update a"), 41) << "and the scene goes on, every frame";
}

// A loading screen names its target ahead so its art can be made ready; a target that is
// broken must still be refused at its load, with the same message, and never offered again.
TEST(SceneRefusal, ABrokenSceneNamedAheadIsStillRefusedAtItsLoad) {
    struct Case {
        const char* what;
        // A function and not a string, because the text is generated from a registry and each case
        // builds its world only inside the loop.
        std::function<std::string(const ControllerRegistry&)> text;
        bool offered; // whether its definition could be read, and so offered to make ready
        const char* says;
    };
    // The first text is cut off and cannot be parsed, so there is no definition to offer. The
    // second parses and is offered, and fails only when its controllers are checked.
    const std::vector<Case> cases{
        {"unreadable", [](const ControllerRegistry&) { return std::string(R"({"objects": [)"); }, false,
         "memory/other.json"},
        {"a field left unbound", [](const ControllerRegistry& r) { return sceneFor(r, "jugdrag", withImage, "jug2"); },
         true, "field 'jug2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so a refusal remembered from one cannot affect the next.
        RefusalWorld w;
        w.scene("s", R"({"objects": [{"name": "a", "controllers": [{"class": "probe"}]}]})");
        w.scene("other", c.text(w.registry));
        w.start("s");
        std::vector<std::string> ahead;
        std::vector<std::string> refused;
        w.engine->onSceneAhead = [&](const SceneDef& def) { ahead.push_back(def.name); };
        w.engine->onSceneRefused = [&](const std::string& scene, const std::string& error) {
            refused.push_back(scene + ": " + error);
        };
        probe& a = w.controllerOf("a");
        // Names the scene that probe::leave goes to further down, so the announcement and the load
        // concern the same one.
        a.nameAhead("other");
        w.frames(1);
        EXPECT_EQ(ahead.size(), c.offered ? 1u : 0u);
        EXPECT_TRUE(refused.empty()) << "naming it ahead refuses nothing yet";
        a.later(&probe::leave, 0);
        w.frames(1);
        EXPECT_EQ(w.engine->scene().name(), "s");
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_NE(refused[0].find(c.says), std::string::npos) << refused[0];
        // Names it again after the refusal. The counts must stay at 1 and 0, so the readable scene
        // is not offered a second time.
        a.nameAhead("other");
        w.frames(1);
        EXPECT_EQ(ahead.size(), c.offered ? 1u : 0u) << "a refused scene is not offered again";
    }
}

TEST(SceneRefusal, TheSceneCheckMakesEverySceneAndReportsEachRefusedOne) {
    RefusalWorld w;
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("burger-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the check reads it.
    std::ofstream(folder / "good.json") << sceneFor(w.registry, "jugdrag", withImage, "");
    std::ofstream(folder / "broken.json") << sceneFor(w.registry, "jugdrag", withImage, "jug2");
    // A separate Assets over the real asset directory, because the check works on folders; the
    // world lends only its registry.
    Assets assets(BURGER_ASSET_DIR);
    assets.addSceneFolder(folder.string());
    const SceneCheckReport report = checkScenes(assets, w.registry, {folder.string()});
    // Done before the assertions, since a failing ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(folder);
    // Exactly one error also means that none of the game's own scenes covered by the check was
    // refused.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("broken.json: object 'item': controller 'jugdrag': field 'jug2'"), std::string::npos)
        << report.errors[0];
    EXPECT_NE(std::find(report.good.begin(), report.good.end(), "good"), report.good.end());
    EXPECT_NE(std::find(report.good.begin(), report.good.end(), "scene 3"), report.good.end())
        << "and the game's own scenes";
}

} // namespace

} // namespace burger::test
