/*
 * Gathers scene names from the .json files in the folders, then loads and instantiates each by
 * name with services that do nothing, filling one report. The loader and the services are shared
 * by the whole run. The folder test stands apart: checkScenes does not call it, and a folder that
 * cannot be opened there just adds no names.
 */
#include "platform/SceneCheck.hpp"

#include "platform/AdService.hpp"
#include "platform/Assets.hpp"
#include "platform/AudioOutput.hpp"
#include "platform/Device.hpp"
#include "platform/GameError.hpp"
#include "platform/GameServices.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

namespace burger {

namespace {

// A scene made for checking never runs, so nothing may reach the outside world; these
// only stand in for the services a scene is made with.
class UnusedDevice : public Device {
public:
    void quit() override {}
    void openUrl(const std::string&) override {}
    void setResolution(int, int, bool) override {}
    void log(const std::string&) override {}
};
class UnusedAudio : public AudioOutput {
public:
    void play(const std::string&, float) override {}
    void playMusic(const std::string&) override {}
    void stopSounds() override {}
};
class UnusedAds : public AdService {
public:
    void ShowInterstitial() override {}
    void ShowVideo() override {}
    void ShowRewardedVideo1() override {}
    void ShowRewardedVideo2() override {}
};

// Names come out folder by folder in the order given, sorted within each; a name seen in an
// earlier folder keeps its earlier place.
std::vector<std::string> sceneNames(const std::vector<std::string>& folders) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        std::vector<std::string> here;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() == ".json") {
                here.push_back(entry.path().stem().string());
            }
        }
        // Directory iteration has no set order, so sorting keeps the report the same from run to
        // run.
        std::sort(here.begin(), here.end());
        for (const std::string& name : here) {
            if (seen.insert(name).second) {
                names.push_back(name);
            }
        }
    }
    return names;
}

} // namespace

std::string sceneFolderProblem(const std::string& folder) {
    std::error_code ec;
    // With an error code, exists answers false on failure instead of throwing, so a path that
    // cannot be examined is reported here too.
    if (!std::filesystem::exists(folder, ec)) return folder + ": no such folder";
    if (!std::filesystem::is_directory(folder, ec)) return folder + ": is not a folder";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") return {};
    }
    return folder + ": holds no scene (no .json file)";
}

SceneCheckReport checkScenes(const Assets& assets, const ControllerRegistry& registry,
                             const std::vector<std::string>& folders) {
    std::vector<std::string> all = folders;
    all.push_back(assets.root() + "/scenes");
    UnusedDevice device;
    UnusedAudio audio;
    UnusedAds ads;
    GameServices services(device, audio, ads);
    SceneLoader loader(assets, registry);
    SceneCheckReport report;
    for (const std::string& name : sceneNames(all)) {
        // A GameError from loading or instantiating skips the lines that record the scene as good,
        // and the loop goes on to the next name.
        try {
            const SceneDef& def = loader.definition(name);
            loader.instantiate(def, services);
            report.good.push_back(name);
            for (std::size_t i = 0; i < def.objects.size(); ++i) {
                if (!def.objects[i].image) continue;
                const Vec2 size = largestDrawnSize(def, i);
                Vec2& most = report.drawnSizes[def.objects[i].image->sprite];
                // Width and height are kept separately: draws of 100 by 40 and 60 by 80 give 100
                // by 80, which no single draw need have.
                most = {std::max(most.x, size.x), std::max(most.y, size.y)};
            }
        } catch (const GameError& e) {
            report.errors.emplace_back(e.what());
        }
    }
    return report;
}

} // namespace burger
