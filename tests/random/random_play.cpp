// Plays the real game at random for a number of frames from a seed, through the play-script
// runner, writing down every line it plays so that a run that fails can be replayed:
//
//   burger_random_play SEED FRAMES [--scene NAME] [--fps N] [--platform android|desktop]
//                      [--script-out FILE]
//
// Exit code 0 when the game took it all, 3 on a game-data error (with the message), 2 when
// it cannot run; a sanitizer's report ends it on the spot, the lines so far written down.
#include "RandomPlayer.hpp"

#include "app/GameControllers.hpp"
#include "backend/headless/PlayRunner.hpp"
#include "backend/headless/PlayScript.hpp"
#include "backend/headless/RecordedGame.hpp"
#include "platform/Assets.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/Engine.hpp"
#include "platform/GameError.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace {

// Ends the program with code 2 and never returns, so a caller may go on as if its check had
// passed: whole() reads its result straight after the call.
[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "burger_random_play: " << problem
              << "\nusage: burger_random_play SEED FRAMES [--scene NAME] [--fps N] [--platform android|desktop]"
                 " [--script-out FILE]\n";
    std::exit(2);
}

std::int64_t whole(const std::string& word, std::int64_t lo, std::int64_t hi, const char* what) {
    const auto n = burger::scriptWhole(word, lo, hi);
    if (!n) usage(std::string(what) + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return *n;
}

} // namespace

// The function-level try takes what the inner one lets through, such as an exception while the
// assets or the game are built, and turns it into code 2. Its handler cannot use the locals, which
// are gone by then.
int main(int argc, char** argv) try {
    if (argc < 3) usage("needs SEED and FRAMES");
    const auto seed = static_cast<std::uint64_t>(whole(argv[1], 0, 1LL << 52, "SEED"));
    const long long frames = whole(argv[2], 1, burger::maxScriptFrames, "FRAMES");
    double fps = 60;
    std::string scene = "scene 1";
    std::string platform = "desktop";
    // Seed 7 writes random-7.play in the current folder, so a second run with that seed replaces
    // the first one's script unless --script-out differs.
    std::string scriptOut = "random-" + std::to_string(seed) + ".play";
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) usage(arg + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--fps") fps = static_cast<double>(whole(value, 1, 1000, "--fps"));
        else if (arg == "--platform") {
            if (value != "android" && value != "desktop") usage("--platform takes android or desktop");
            platform = value;
        }
        else if (arg == "--scene") scene = value;
        else if (arg == "--script-out") scriptOut = value;
        else usage("unknown option " + arg + " " + value);
    }

    std::ofstream script(scriptOut);
    if (!script) usage(scriptOut + ": cannot write the script");
    // The turns alone do not tell which scene, rate and platform they were played at, and a replay
    // needs the same ones. The quotes hold together a scene name with a space, as the default has.
    script << "# Random play, seed " << seed << ", " << frames << " frames\n# run: --scene '" << scene << "' --fps "
           << fps << " --platform " << platform << "\n";

    burger::ControllerRegistry registry;
    burger::registerGameControllers(registry);
    burger::Assets assets(BURGER_ASSET_DIR);
    burger::RecordedGame game(assets, registry);
    game.device.setPlatform(platform == "android" ? burger::Platform::Android : burger::Platform::Desktop);
    burger::Recorder& recorder = game.recorder;
    burger::Engine& engine = game.engine;
    std::set<std::string> visited;
    engine.onSceneLoaded = [&visited](const std::string& name) { visited.insert(name); };
    burger::PlayRunner runner(engine, recorder, assets, fps, std::nullopt);
    burger::RandomPlayer player(seed);

    long long turns = 0;
    try {
        engine.start(scene);
        // The bound is looked at between turns, so a long drag or wait begun just under it may
        // carry the count past FRAMES.
        while (engine.frameNumber() < frames) {
            std::string turn;
            for (const std::string& line : player.nextTurn(engine.scene())) turn += line + "\n";
            // Flushed before it is played: if the turn ends the process, the lines that did it are
            // already in the file.
            script << turn << std::flush;
            // Parsed from the very text written to the file, so what is played and what is
            // recorded cannot drift apart.
            runner.run(burger::PlayScript::parse(scriptOut, turn));
            ++turns;
        }
    } catch (const burger::GameError& e) {
        std::cerr << e.what() << "\nseed " << seed << ", frame " << engine.frameNumber() << "; the run is in "
                  << scriptOut << '\n';
        return 3;
    } catch (const burger::ScriptError& e) {
        std::cerr << e.what() << "\nseed " << seed << "; the run is in " << scriptOut << '\n';
        return 2;
    }
    std::cout << "seed " << seed << ": " << engine.frameNumber() << " frames at " << fps << " fps, " << turns
              << " turns, " << visited.size() << " scenes (";
    // The set holds a name once, so the comparison with its first name leaves out the comma there
    // alone: a and b come out as "a, b".
    for (const std::string& name : visited) std::cout << (name == *visited.begin() ? "" : ", ") << name;
    std::cout << "), " << recorder.sounds() << " sounds, " << recorder.urls().size() << " addresses opened\n";
    return 0;
} catch (const std::exception& e) {
    std::cerr << "burger_random_play: " << e.what() << '\n';
    return 2;
}
