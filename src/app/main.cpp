/*
 * Turns the command line into one run of the game or of its tools, and the outcome into an exit
 * code. Parsing comes first and ends the process itself on a bad option, so the code after it
 * works from complete settings. Those settings go into the window's options and the headless
 * options alike, and main then picks a single mode from them. The controller registry is filled
 * before a mode starts, because checking, headless play and the window all receive it. Bad game
 * data ends in code 3, other failures caught here in code 2.
 */
#include "app/GameControllers.hpp"
#include "backend/DecimalText.hpp"
#include "backend/WrittenFile.hpp"
#include "backend/headless/HeadlessApp.hpp"
#include "backend/sdl/ArtCheck.hpp"
#include "backend/sdl/SdlApp.hpp"
#include "flow/GameSettings.hpp"
#include "platform/Assets.hpp"
#include "platform/ControllerRegistry.hpp"
#include "platform/GameError.hpp"
#include "platform/MusicRecipe.hpp"
#include "platform/SceneCheck.hpp"
#include "platform/SoundSynth.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#ifndef BURGER_ASSET_DIR
// A fallback for builds that define no folder: being relative, it is looked up from the directory
// the program is started in.
#define BURGER_ASSET_DIR "assets"
#endif

namespace {

// The scene the game opens in.
constexpr const char* launchScene = "scene 1";

// Printed as it stands by --help. The limits and defaults in it are plain text, so a change to
// maxSide, maxFps, the starting size or an exit code has to be made here too.
const char* usage = R"(Burger Kitchen, a burger-cooking game for small children.

Play in a window:
  burger [--scene NAME] [--platform android|desktop] [--size WxH] [--fullscreen] [--frames N]
         [--trace FILE] [--user-dir DIR] [--no-parental-gate] [--ad-videos] [--demo-ads]

Play a script with no window:
  burger --headless [--fps N] [--scene NAME] [--platform android|desktop] [--size WxH]
         [--trace FILE] [--shots DIR] [--user-dir DIR] [--no-parental-gate] [--ad-videos]
         [--demo-ads]
         --script FILE

Check every scene, made as a scene change makes it, its controllers' checks included:
  burger --check [--scene-dir DIR]

Hear a sound recipe (assets/sounds/NAME.json) or a music loop (assets/music/NAME.json, once
round) as a WAV file:
  burger --render-sound NAME FILE.wav
  burger --render-music NAME FILE.wav

Options:
  --scene NAME      start in this scene instead of the launch scene ("scene 1")
  --platform P      what the game is told it runs on (default: what it was built for)
  --size WxH        window size, or picture size when headless (default 960x640, at most
                    8192 a side)
  --fullscreen      start full screen (F11 toggles; Escape is the back key)
  --frames N        window: quit after N game steps (the window plays steps of 1/60 s
                    whatever the screen's rate, as headless plays frames at 60 a second)
  --fps N           headless frame rate (default 60, at most 1000)
  --trace FILE      one JSON line per event, and at the end one "end" line: the frame,
                    the game time, the scene and the fill of every less than full image.
                    Headless, the events are scene loads, ad requests, ads shown and
                    their audience, opened addresses, sounds, the game's answers to the
                    child (feedback: a pop, a boop, a cheer), music changes, log lines,
                    resolution requests and quit; in a window, scene loads, the showing
                    hand's gestures and, before the end, the frames presented
  --shots DIR       headless: where `screenshot NAME` writes NAME.png, NAME a plain name
                    (without it, screenshots are skipped)
  --script FILE     headless: the play script to run
  --user-dir DIR    where the game keeps its settings (the speaker's on or off), instead of
                    the user folder (SDL's pref path); headless keeps none without it
  --assets DIR      the game's assets (default: the source tree's assets folder, or $BURGER_ASSETS)
  --scene-dir DIR   another folder of scene files, searched first (may be repeated)
  --no-parental-gate
                    open web addresses at a tap, with no grown-up's check before them
                    (the build settings, assets/data/settings.json, have it on)
  --ad-videos       show the video and rewarded-video ads the game asks for, not only
                    the interstitials (the build settings, assets/data/settings.json,
                    have them off)
  --demo-ads        show a placeholder card, marked as an ad, for each ad the ad service
                    would show; it can be closed after 3 s
  --help            this text

Headless exit codes: 0 every expectation held, 1 one failed, 2 the script cannot run,
3 the game's data is bad (a scene, sprite or sound).
)";

// A script's waits stay a bounded number of frames: an hour at this rate is 3.6 million.
constexpr int maxFps = 1000;
// A day of the window's 1/60 s steps.
constexpr long long maxFrames = 24LL * 3600 * 60;

// What parse hands to main. An empty sound means no rendering was asked for. The window and play
// options both carry the launch settings, since parse does not commit to a mode; main passes on
// the one it needs.
struct Arguments {
    bool headless = false;
    bool check = false;
    std::string sound, soundFile;
    bool music = false; // the sound to render is a music loop
    burger::WindowOptions window;
    burger::HeadlessOptions play;
};

// Ends the process with code 2 and does not return, so callers can use it in the middle of an
// expression chain and carry on below as if the value were good. Locals of the callers are not
// unwound by std::exit.
[[noreturn]] void bad(const std::string& problem) {
    std::cerr << "burger: " << problem << "\n(see burger --help)\n";
    std::exit(2);
}

// The largest side --size takes: beyond any screen, and a picture the software renderer can hold.
constexpr int maxSide = 8192;

// The whole text must be the number: "12x" and "1e3" are refused, not read as 12 and 1.
template <class Number>
bool readAll(const std::string& text, Number& n) {
    const char* end = text.data() + text.size();
    std::from_chars_result read{};
    // The branch not taken is discarded at compile time, so the standard from_chars is never
    // instantiated for a floating-point type, which some standard libraries lack.
    if constexpr (std::is_floating_point_v<Number>) {
        const burger::DecimalRead decimal = burger::readDecimal(text, n);
        read = {decimal.stop, decimal.error};
    } else {
        read = std::from_chars(text.data(), end, n);
    }
    // Stopping early counts as failure: for an int, "12x" parses 12 but leaves the stop pointer at
    // the x, short of the end. A number too large for the type fails through the error code
    // instead.
    return !text.empty() && read.ec == std::errc() && read.ptr == end;
}

// Splits at the first x, so "960x640" gives "960" and "640", while "1920x1080x2" leaves "1080x2"
// for the height and is refused by readAll.
std::pair<int, int> size(const std::string& text) {
    const auto x = text.find('x');
    int w = 0;
    int h = 0;
    // The missing x must be tested first: npos + 1 wraps to 0, and the height would then be read
    // from the whole text.
    if (x == std::string::npos || !readAll(text.substr(0, x), w) || !readAll(text.substr(x + 1), h) || w <= 0 ||
        h <= 0 || w > maxSide || h > maxSide) {
        bad("--size takes WxH, each side from 1 to " + std::to_string(maxSide) + ", e.g. 1920x1080; found '" +
            text + "'");
    }
    return {w, h};
}

template <class Number>
Number above0(const std::string& option, const std::string& text, long long most) {
    Number n = 0;
    // The finiteness test is needed for NaN, which compares false against both bounds and would
    // otherwise pass. The upper bound itself is allowed: --frames takes 5184000 (24 * 3600 * 60)
    // and refuses 5184001.
    if (!readAll(text, n) || !std::isfinite(static_cast<double>(n)) || n <= 0 || n > static_cast<Number>(most)) {
        const char* kind = std::is_integral_v<Number> ? "a whole number" : "a number";
        bad(option + " takes " + kind + " above 0 and at most " + std::to_string(most) + "; found '" + text + "'");
    }
    return n;
}

// Collects the options into locals and builds the launch settings after the loop, so options may
// come in any order. A repeated option overrides the earlier one, except --scene-dir, which adds a
// folder each time.
Arguments parse(int argc, char** argv) {
    Arguments a;
    const char* env = std::getenv("BURGER_ASSETS");
    // The environment variable beats the built-in folder, and --assets, read later in the loop,
    // beats both.
    std::string assets = env ? env : BURGER_ASSET_DIR;
    std::string scene = launchScene;
    std::vector<std::string> folders;
    // Left empty without --platform, which lets the launch settings tell "not given" from either
    // choice.
    std::optional<burger::Platform> platform;
    std::pair<int, int> wh{960, 640};
    std::optional<std::string> userFolder;
    bool noParentalGate = false;
    bool adVideos = false;
    bool demoAds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves the loop's own index past it, so it is not read again
        // as an option. Whatever follows is taken, dashes or not: "--scene --check" names a scene
        // "--check".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) bad(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            // Leaves at once: options after --help are not looked at, though a mistake before it
            // has already been reported.
            std::exit(0);
        } else if (arg == "--headless") a.headless = true;
        else if (arg == "--check") a.check = true;
        else if (arg == "--render-sound" || arg == "--render-music") {
            a.music = arg == "--render-music";
            // Two separate statements fix the order, the name and then the file.
            a.sound = value();
            a.soundFile = value();
        }
        else if (arg == "--scene") scene = value();
        else if (arg == "--platform") {
            const std::string p = value();
            if (p != "android" && p != "desktop") bad("--platform takes android or desktop");
            platform = p == "android" ? burger::Platform::Android : burger::Platform::Desktop;
        } else if (arg == "--size") wh = size(value());
        else if (arg == "--fullscreen") a.window.fullscreen = true;
        else if (arg == "--frames") a.window.frames = above0<long long>(arg, value(), maxFrames);
        else if (arg == "--fps") a.play.fps = above0<double>(arg, value(), maxFps);
        else if (arg == "--trace") a.window.trace = a.play.trace = value();
        else if (arg == "--shots") a.play.shots = value();
        else if (arg == "--script") a.play.script = value();
        else if (arg == "--assets") assets = value();
        else if (arg == "--scene-dir") folders.push_back(value());
        else if (arg == "--user-dir") userFolder = value();
        else if (arg == "--no-parental-gate") noParentalGate = true;
        else if (arg == "--ad-videos") adVideos = true;
        else if (arg == "--demo-ads") demoAds = true;
        else bad("unknown option '" + arg + "'");
    }
    // Can be tested only after the loop, as --script may come before or after --headless.
    if (a.headless && a.play.script.empty()) bad("--headless needs --script FILE");
    // The values are matched to LaunchOptions by position, so they must follow the order its
    // fields are declared in. Width and height are both int, and swapping them would still
    // compile. The three switches not listed here start at their defaults and are set below.
    a.window.launch = a.play.launch =
        burger::LaunchOptions{assets, folders, scene, platform, wh.first, wh.second, userFolder};
    // The gate and the ads' placeholder cards.
    a.window.launch.parentalGate = a.play.launch.parentalGate =
        burger::GameSettings::game().parentalGate && !noParentalGate;
    // The reverse of the gate: the option can turn videos on but not off, whereas
    // --no-parental-gate can turn the gate off but not on.
    a.window.launch.adVideos = a.play.launch.adVideos = burger::GameSettings::game().adVideos || adVideos;
    a.window.launch.demoAds = a.play.launch.demoAds = demoAds;
    return a;
}

#ifndef __EMSCRIPTEN__
// The desktop's tools: the check and the sound renderer, with the headless runner below.
// A page plays the game only, and its download is smaller without them.
int checkScenes(const std::string& assetsDir, const std::vector<std::string>& folders,
                const burger::ControllerRegistry& registry) {
    // A folder that is not there would make a check of nothing that passes.
    std::vector<std::pair<std::string, std::string>> checked{{"--assets", assetsDir}};
    for (const std::string& folder : folders) checked.emplace_back("--scene-dir", folder);
    for (const auto& [option, folder] : checked) {
        // The assets folder keeps its scenes in a subfolder, so "assets" is checked as
        // "assets/scenes"; a --scene-dir folder is itself the scene folder.
        const std::string scenes = option == "--assets" ? folder + "/scenes" : folder;
        std::error_code ec;
        // The form with an error code answers false instead of throwing when the folder cannot be
        // examined, so that case is reported as a missing folder too.
        const std::string problem = std::filesystem::is_directory(folder, ec)
                                        ? burger::sceneFolderProblem(scenes)
                                        : folder + ": no such folder";
        if (!problem.empty()) {
            std::cerr << "burger --check: " << option << ": " << problem << '\n';
            return 2;
        }
    }
    burger::Assets assets(assetsDir);
    for (const std::string& folder : folders) assets.addSceneFolder(folder);
    // Has to run before the art check, which takes the drawn sizes this report gathers. The
    // qualified name picks the library's function rather than this one.
    const burger::SceneCheckReport report = burger::checkScenes(assets, registry, folders);
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    const std::vector<std::string> media = burger::checkArtAndSounds(assets, report.drawnSizes);
    for (const std::string& error : media) std::cerr << error << '\n';
    std::cout << report.good.size() << " scenes good, " << report.errors.size() << " refused; " << media.size()
              << " pictures or sounds refused\n";
    // Both lists must be empty for success; a single refused picture gives 3 even when every scene
    // is good.
    return report.errors.empty() && media.empty() ? 0 : 3;
}

int renderSound(const std::string& assetsDir, const std::string& sound, bool music, const std::string& file) {
    const burger::Assets assets(assetsDir);
    const std::string path = music ? assets.musicPath(sound) : assets.soundPath(sound);
    try {
        // An unreadable recipe comes back empty and is turned into a GameError, so it takes the
        // same way out as a recipe that does not parse.
        const auto text = assets.read(path, music ? burger::FileKind::Music : burger::FileKind::Sound);
        if (!text) throw burger::GameError(path + ": cannot be read");
        // The whole WAV is made in memory before the file is written, so a bad recipe leaves an
        // existing output file untouched.
        const std::string wav =
            burger::wavFile(music ? burger::synthesizeLoop(burger::parseMusicRecipe(*text, path))
                                  : burger::synthesize(burger::parseSoundRecipe(*text, path)));
        burger::writeWholeFile(file, wav, "the sound");
    } catch (const burger::GameError& e) {
        std::cerr << e.what() << '\n';
        return 3;
    } catch (const burger::WriteFailed& e) {
        // A failed write is not the game data's fault, hence 2 here and 3 above. Other exceptions
        // go on to main's handlers.
        std::cerr << e.what() << '\n';
        return 2;
    }
    return 0;
}
#endif

} // namespace

// The try covers the whole body, so failures while parsing or registering controllers also reach
// the handlers at the end.
int main(int argc, char** argv) try {
    // Kept past main's return: in a browser the page goes on playing the game after it.
    static const Arguments args = parse(argc, argv);
    static burger::ControllerRegistry registry;
    burger::registerGameControllers(registry);
#ifndef __EMSCRIPTEN__
    // The order of these tests is the precedence when several modes are given: rendering, then the
    // check, then headless play. The window is what remains, and in a browser build it is the sole
    // mode.
    if (!args.sound.empty()) {
        return renderSound(args.play.launch.assets, args.sound, args.music, args.soundFile);
    }
    if (args.check) {
        return checkScenes(args.play.launch.assets, args.play.launch.sceneFolders, registry);
    }
    if (args.headless) {
        return burger::runHeadless(args.play, registry);
    }
#endif
    // Caught here rather than below so that bad game data gives 3; the outer handlers answer 2.
    try {
        return burger::runWindow(args.window, registry);
    } catch (const burger::GameError& e) {
        std::cerr << "burger: " << e.what() << '\n';
        return 3;
    }
} catch (const std::exception& e) {
    // Whatever else goes wrong (no memory, a file system error) is said, not a crash.
    std::cerr << "burger: cannot go on: " << e.what() << '\n';
    return 2;
} catch (...) {
    std::cerr << "burger: cannot go on: an unknown error\n";
    return 2;
}
