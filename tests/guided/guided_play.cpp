// Plays the whole game as a child who follows only the showing hand, from the menu, through
// the play-script runner, and checks where it ended with a play script of expectations:
//
//   burger_guided_play --pick first|last --size W H --end FILE [--script-out FILE]
//
// At each choice it takes the option the hand showed first, or the one it showed last. It
// stops once the hand has shown nothing for a minute of game time. Every line it played is
// written down, to be replayed with burger --headless. Exit code 0 when the end script held,
// 1 when it did not or the player was lost, 3 on a game-data error, 2 when it cannot run.
#include "GuidedPlayer.hpp"

#include "app/GameControllers.hpp"
#include "backend/Trace.hpp"
#include "backend/headless/PlayRunner.hpp"
#include "backend/headless/PlayScript.hpp"
#include "backend/headless/RecordedGame.hpp"
#include "platform/Assets.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/GameError.hpp"
#include "platform/Scene.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "burger_guided_play: " << problem
              << "\nusage: burger_guided_play --pick first|last --size W H --end FILE [--script-out FILE]\n";
    std::exit(2);
}

int whole(const std::string& word, const char* what) {
    const auto n = burger::scriptWhole(word, 1, 10000);
    if (!n) usage(std::string(what) + " takes a whole number from 1 to 10000");
    return static_cast<int>(*n);
}

constexpr double giveUpSeconds = 60;       // the hand showed nothing new for this long: the end
constexpr long long mostFrames = 60 * 3600; // an hour of game time: lost for good

} // namespace

int main(int argc, char** argv) try {
    std::string pick;
    int width = 960, height = 640;
    std::string end;
    std::string scriptOut = "guided.play";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--pick") pick = value();
        else if (arg == "--size") {
            width = whole(value(), "--size");
            height = whole(value(), "--size");
        }
        else if (arg == "--end") end = value();
        else if (arg == "--script-out") scriptOut = value();
        else usage("unknown option " + arg);
    }
    if (pick != "first" && pick != "last") usage("--pick takes first or last");
    if (end.empty()) usage("needs --end FILE");
    const burger::PlayScript endScript = burger::PlayScript::load(end);

    std::ofstream script(scriptOut);
    if (!script) usage(scriptOut + ": cannot write the script");
    script << "# Guided play, the " << pick << " option at each choice\n# run: --size " << width << ' ' << height
           << "\n";

    burger::ControllerRegistry registry;
    burger::registerGameControllers(registry);
    burger::Assets assets(BURGER_ASSET_DIR);
    burger::RecordedGame game(assets, registry);
    burger::Recorder& recorder = game.recorder;
    burger::Engine& engine = game.engine;
    engine.camera().setViewport(width, height);
    engine.onSceneLoaded = [&](const std::string& name) {
        recorder.sceneLoaded(name);
        script << "# " << name << "\n";
    };
    // What the trace writes of each gesture is all the player sees of the game.
    engine.onHandShown = [&recorder](const burger::HandGesture& g) { recorder.hint(burger::handGesture(g)); };
    burger::PlayRunner runner(engine, recorder, assets, 60, std::nullopt);
    burger::GuidedPlayer player(pick == "first" ? burger::GuidedPlayer::Pick::First : burger::GuidedPlayer::Pick::Last);

    int actions = 0;
    try {
        engine.start("scene 1");
        while (player.idleSeconds() < giveUpSeconds) {
            if (engine.frameNumber() > mostFrames) {
                std::cerr << "burger_guided_play: lost in scene '" << engine.scene().name() << "' after " << actions
                          << " actions; the run is in " << scriptOut << '\n';
                return 1;
            }
            std::string turn;
            const std::vector<std::string> lines = player.nextTurn(recorder.hints());
            for (const std::string& line : lines) turn += line + "\n";
            if (lines.size() > 1) {
                ++actions;
                script << "# the hand showed " << player.followed().dump() << "\n";
            }
            script << turn << std::flush;
            runner.run(burger::PlayScript::parse(scriptOut, turn));
        }
        runner.run(endScript);
    } catch (const burger::ExpectationFailed& e) {
        std::cerr << e.what() << "\nafter " << actions << " actions, in scene '" << engine.scene().name()
                  << "'; the run is in " << scriptOut << '\n';
        return 1;
    } catch (const burger::GameError& e) {
        std::cerr << e.what() << "\nthe run is in " << scriptOut << '\n';
        return 3;
    } catch (const burger::ScriptError& e) {
        std::cerr << e.what() << "\nthe run is in " << scriptOut << '\n';
        return 2;
    }
    std::cout << "guided play (" << pick << " option, " << width << " x " << height << "): " << actions
              << " actions, " << engine.frameNumber() << " frames, ended in '" << engine.scene().name() << "'\n";
    return 0;
} catch (const std::exception& e) {
    std::cerr << "burger_guided_play: " << e.what() << '\n';
    return 2;
}
