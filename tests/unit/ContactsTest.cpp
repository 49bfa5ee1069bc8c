#include "TestWorld.hpp"

#include "platform/ContactTracker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

namespace burger::test {

namespace {

using Events = std::vector<std::string>;

Events sorted(Events e) {
    std::sort(e.begin(), e.end());
    return e;
}

// `a` stands at (100, 100); `b` is moved around it by position writes between frames.
struct ShapeCase {
    const char* name;
    const char* a;       // a's collider (and anything else that changes its shape)
    const char* b;       // b's collider
    Vec3 touching;       // b touches a here
    Vec3 justApart;      // b is close but not touching; for circles, inside a's bounding box
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ContactShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ContactShapes, RunsOnceWhenTouchingBeginsAndAgainAfterSeparating) {
    const ShapeCase& c = GetParam();
    TestWorld w;
    w.scene("s", std::string(R"({"objects": [
      {"name": "a", "position": [100, 100], )") + c.a + R"(, "controllers": [{"class": "probe"}]},
      {"name": "b", "position": [400, 400], )" + c.b + R"(, "controllers": [{"class": "probe"}]}
    ]})");
    w.start("s");
    SceneObject& b = w.object("b");
    const Events both{"contact a b", "contact b a"};

    w.frames(1);
    b.setPosition(c.justApart);
    w.frames(1);
    EXPECT_EQ(takeEvents("contact"), Events{}) << "close is not touching";

    b.setPosition(c.touching);
    w.frames(1);
    EXPECT_EQ(takeEvents("contact"), both);
    w.frames(5);
    EXPECT_EQ(takeEvents("contact"), Events{}) << "staying in touch does not repeat it";

    b.setPosition({400, 400, 0});
    w.frames(2);
    b.setPosition(c.touching);
    w.frames(3);
    EXPECT_EQ(takeEvents("contact"), both) << "touching again after separating";
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, ContactShapes,
    ::testing::Values(
        ShapeCase{"BoxBox", R"("collider": {"box": [40, 40]})", R"("collider": {"box": [20, 20]})",
                  {129, 129, 0}, {131, 100, 0}},
        // Bounding squares overlap on the diagonal; the circles do not.
        ShapeCase{"CircleCircle", R"("collider": {"circle": 20})", R"("collider": {"circle": 10})",
                  {125, 100, 0}, {122, 122, 0}},
        // Near the box's corner: the circle's square would overlap, the circle does not.
        ShapeCase{"BoxCircle", R"("collider": {"box": [40, 40]})", R"("collider": {"circle": 10})",
                  {125, 100, 0}, {128, 128, 0}},
        ShapeCase{"CircleBox", R"("collider": {"circle": 10})", R"("collider": {"box": [40, 40]})",
                  {125, 100, 0}, {128, 128, 0}},
        // The collider sits at its offset from the object, not on it.
        ShapeCase{"BoxWithOffset", R"("collider": {"box": [40, 40], "offset": [50, 0]})",
                  R"("collider": {"box": [20, 20]})", {175, 100, 0}, {100, 100, 0}},
        // A tall box meets a small one far from its centre, above the scene's top edge.
        ShapeCase{"TallBoxAndSmallBox", R"("collider": {"box": [20, 600]})", R"("collider": {"box": [10, 10]})",
                  {105, -150, 0}, {116, -150, 0}},
        // The object's scale scales its collider.
        ShapeCase{"ScaledBox", R"("scale": 2, "collider": {"box": [20, 20]})", R"("collider": {"box": [20, 20]})",
                  {128, 100, 0}, {132, 100, 0}}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) { return std::string(p.param.name); });

// Many colliders of every shape and size, strewn over and beyond the screen: the tracker
// finds exactly the pairs that comparing every two finds, and only the new ones next time.
TEST(Contacts, TrackerFindsWhatComparingEveryTwoFinds) {
    std::minstd_rand rng(42);
    auto random = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Collider*> colliders;
    for (int i = 0; i < 300; ++i) {
        auto o = std::make_unique<SceneObject>("o" + std::to_string(i), i);
        const bool circle = i % 3 == 0;
        const Vec2 size = circle ? Vec2{random(4, 60), 0} : Vec2{random(2, i % 7 == 0 ? 500 : 60), random(2, i % 5 == 0 ? 500 : 60)};
        o->setCollider(std::make_unique<Collider>(*o, circle ? Collider::Shape::Circle : Collider::Shape::Box,
                                                  circle ? Vec2{size.x, size.x} : size, Vec2{random(-10, 10), random(-10, 10)}));
        colliders.push_back(o->collider());
        objects.push_back(std::move(o));
    }
    auto place = [&] {
        for (auto& o : objects) o->setPosition({random(-300, 1300), random(-300, 900), 0});
    };
    auto everyTwo = [&] {
        std::set<std::pair<int, int>> out;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            for (std::size_t j = i + 1; j < colliders.size(); ++j) {
                if (Collider::overlap(colliders[i]->worldBounds(), colliders[j]->worldBounds())) {
                    out.insert({static_cast<int>(i), static_cast<int>(j)});
                }
            }
        }
        return out;
    };
    auto found = [](const std::vector<ContactTracker::Pair>& pairs) {
        std::set<std::pair<int, int>> out;
        for (const auto& [a, b] : pairs) {
            EXPECT_LT(a->object().order(), b->object().order()) << "the earlier object comes first";
            out.insert({a->object().order(), b->object().order()});
        }
        EXPECT_EQ(out.size(), pairs.size()) << "a pair reported twice";
        return out;
    };

    ContactTracker tracker;
    place();
    const auto before = everyTwo();
    ASSERT_GT(before.size(), 50u);
    EXPECT_EQ(found(tracker.beginContacts(colliders)), before);
    EXPECT_EQ(tracker.touching(), before.size());
    EXPECT_TRUE(tracker.beginContacts(colliders).empty()) << "nothing moved, nothing began";

    for (std::size_t i = 0; i < objects.size(); i += 2) { // half of them move
        objects[i]->setPosition({random(-300, 1300), random(-300, 900), 0});
    }
    const auto after = everyTwo();
    std::set<std::pair<int, int>> began;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::inserter(began, began.end()));
    ASSERT_FALSE(began.empty());
    EXPECT_EQ(found(tracker.beginContacts(colliders)), began);
    EXPECT_EQ(tracker.touching(), after.size());
}

TEST(Contacts, InactiveObjectsAndObjectsUnderAnInactiveParentTakeNoPart) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "a", "collider": {"box": [50, 50]}, "controllers": [{"class": "probe"}]},
      {"name": "b", "active": false, "collider": {"box": [50, 50]}, "controllers": [{"class": "probe"}]},
      {"name": "tray", "active": false, "children": [
        {"name": "c", "collider": {"circle": 25}, "controllers": [{"class": "probe"}]}
      ]}
    ]})");
    w.start("s");
    w.frames(3);
    EXPECT_EQ(takeEvents("contact"), Events{}) << "b and c are hidden, a is alone";

    w.object("b").setActive(true);
    w.frames(1);
    EXPECT_EQ(takeEvents("contact"), (Events{"contact a b", "contact b a"}));

    w.object("tray").setActive(true);
    w.frames(1);
    EXPECT_EQ(sorted(takeEvents("contact")),
              (Events{"contact a c", "contact b c", "contact c a", "contact c b"}));
}

TEST(Contacts, EveryEnabledControllerOfEachSideHearsOfTheOther) {
    TestWorld w;
    w.scene("s", R"({"objects": [
      {"name": "a", "position": [0, 0], "collider": {"box": [10, 10]},
       "controllers": [{"class": "probe"}, {"class": "dragprobe"}]},
      {"name": "b", "position": [300, 0], "collider": {"circle": 5},
       "controllers": [{"class": "probe", "enabled": false}, {"class": "probe"}]}
    ]})");
    w.start("s");
    w.frames(1);
    w.object("a").setPosition({298, 0, 0});
    w.frames(1);
    EXPECT_EQ(sorted(takeEvents("contact")), (Events{"contact a b", "contact a b", "contact b a"}))
        << "both of a's controllers, and only b's enabled one";
}

// Colliders piled on one spot touch pair by pair, n * (n - 1) / 2 of them: the tracker keeps
// a bounded number, says it once in the log, and takes the rest in when the pile thins.
TEST(Contacts, APileOfCollidersKeepsToTheBoundOfPairsTouchingAtOnce) {
    constexpr std::size_t pile = 150; // 11175 pairs
    std::string objects;
    for (std::size_t i = 0; i < pile; ++i) {
        objects += std::string(i ? ", " : "") + R"({"name": "c)" + std::to_string(i) +
                   R"(", "position": [100, 100], "collider": {"box": [10, 10]}, "controllers": [{"class": "probe"}]})";
    }
    TestWorld w;
    w.scene("s", R"({"objects": [)" + objects + "]}");
    w.start("s");
    const std::string said = "scene 's': more than 10000 pairs of colliders touch at once; the contacts of the rest "
                             "are left out";

    w.frames(3);
    EXPECT_EQ(takeEvents("contact").size(), 2 * ContactTracker::maxTouching) << "each pair heard on both sides";
    EXPECT_EQ(w.engine->scene().contacts().touching(), ContactTracker::maxTouching);
    EXPECT_EQ(std::count(w.recorder.logLines().begin(), w.recorder.logLines().end(), said), 1) << "said once";

    for (std::size_t i = 0; i < 30; ++i) w.object("c" + std::to_string(i)).setActive(false);
    w.frames(1);
    EXPECT_FALSE(w.engine->scene().contacts().overflowed());
    EXPECT_EQ(w.engine->scene().contacts().touching(), std::size_t{120 * 119 / 2}) << "every pair of the rest";
}

} // namespace

} // namespace burger::test
