#include "SyntheticScene.hpp"

#include "platform/ControllerRegistry.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace burger::bench {

namespace {

long contacts = 0;

// Keeps its group's share of calls pending far beyond any measured frame, so the
// scheduler carries their weight every frame, and sways its group a little each update,
// so that colliders meet and part and transforms change.
class benchgroup : public Controller {
public:
    template <class T>
    static void describeGroup(ClassBuilder<T>& c) {
        BURGER_OPERATION(c, later);
        BURGER_OPERATION(c, tick);
    }
    static void describe(ClassBuilder<benchgroup>& c) { describeGroup(c); }

    void create() override {
        for (int k = 0; k < SyntheticScene::callsPerGroup; ++k) {
            schedule(&benchgroup::later, 1e6 + object().order() + k);
        }
    }
    void start() override { home_ = object().localPosition(); }
    void update() override {
        const double phase = time() * 3.0 + object().order();
        object().setLocalPosition({home_.x + 6.0f * static_cast<float>(std::sin(phase)), home_.y, home_.z});
    }
    void contact(SceneObject&) override { ++contacts; }

    void later() {}
    void tick() { object().setOpacity(1.5f - object().opacity()); }

private:
    Vec3 home_;
};

// A group that also runs a call every quarter second.
class benchticker : public benchgroup {
public:
    static void describe(ClassBuilder<benchticker>& c) { describeGroup(c); }
    void create() override {
        benchgroup::create();
        scheduleRepeating(&benchgroup::tick, 0.1, 0.25);
    }
};

nlohmann::json image(float size) { return {{"sprite", "loading_sparkle"}, {"size", {size, size}}}; }

} // namespace

std::string SyntheticScene::json() const {
    // A grid of square cells, three columns for every two rows as the screen has, one
    // group in each cell with a fixed pseudo-random jitter: more groups cover more area
    // at the same density (200 groups fill about the 960 x 640 screen).
    constexpr double cell = 54;
    const int columns = static_cast<int>(std::ceil(std::sqrt(groups() * 1.5)));
    std::uint32_t seed = 12345;
    auto jitter = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 16.0 - 8.0;
    };

    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < groups(); ++i) {
        const std::string name = "g" + std::to_string(i);
        const double x = (i % columns + 0.5) * cell + jitter();
        const double y = (i / columns + 0.5) * cell + jitter();
        nlohmann::json group{
            {"name", name},
            {"position", {x, y}},
            {"image", image(30)},
            {"collider", {{"box", {40, 40}}}},
            {"controllers", {{{"class", i % tickerEvery == 0 ? "benchticker" : "benchgroup"}}}},
            {"children",
             {{{"name", name + "a"}, {"position", {-10, -10}}, {"scale", 0.5}, {"image", image(20)}},
              {{"name", name + "b"}, {"position", {10, -10}}, {"scale", 0.5}, {"image", image(20)}},
              {{"name", name + "c"},
               {"position", {0, 12}},
               {"children", {{{"name", name + "d"}, {"position", {0, 4}}, {"rotation", 30}, {"image", image(12)}}}}}}}};
        if (i % 10 == 0) {
            group["animator"] = {{"clips", {{{"name", "turn"}, {"length", 2}, {"loop", true}, {"rotation", {{0, 0}, {2, 360}}}}}}};
        }
        list.push_back(std::move(group));
    }
    return nlohmann::json{{"objects", std::move(list)}}.dump();
}

void registerBenchControllers(ControllerRegistry& registry) {
    registry.add<benchgroup>("benchgroup");
    registry.add<benchticker>("benchticker");
}

long contactCalls() { return contacts; }

} // namespace burger::bench
