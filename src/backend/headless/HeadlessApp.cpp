/*
 * Plays one script through the game without a window and turns the outcome into an exit code. The
 * script, the screenshot folder and the trace file are checked first, so a run that cannot finish
 * stops before the game is built. The game is then wired to its recorder and settings, started,
 * and handed to a PlayRunner; what that throws decides the code. The trace is closed last, after a
 * failed run too, as only closing it shows whether it was written.
 */
#include "backend/headless/HeadlessApp.hpp"

#include "backend/headless/PlayRunner.hpp"
#include "backend/headless/RecordedGame.hpp"
#include "backend/headless/Recorder.hpp"
#include "backend/Trace.hpp"
#include "backend/WrittenFile.hpp"
#include "platform/Engine.hpp"
#include "platform/GameError.hpp"
#include "platform/Scene.hpp"
#include "platform/UserSettings.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <iostream>

#include <unistd.h>

namespace burger {

namespace {

// Made and checked before the game starts, so a script does not stop at its first
// screenshot because of the folder; empty when the folder is good.
std::string shotsProblem(const std::string& folder) {
    std::error_code ec;
    // Makes missing parent folders too, and is no error where the folder is already there.
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder + ": cannot make the screenshot folder: " + ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return folder + ": is not a folder, so screenshots cannot go in it";
    // Making a file in a folder needs leave to search it as well as to write to it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return folder + ": the screenshot folder cannot be written";
    return {};
}

// One line for a script that passed: where it ended and what it wrote.
std::string passedSummary(const HeadlessOptions& options, const Engine& engine, int screenshots) {
    char seconds[32];
    // One decimal: 12.34 s is told as 12.3. snprintf cuts a longer number to the buffer.
    std::snprintf(seconds, sizeof seconds, "%.1f", engine.now());
    std::string line = options.script + ": passed: scene '" + engine.scene().name() + "', " +
                       std::to_string(engine.frameNumber()) + " frames, " + seconds + " s of game time";
    if (options.shots) {
        line += ", " + std::to_string(screenshots) + (screenshots == 1 ? " screenshot" : " screenshots") + " in " +
                *options.shots;
    }
    return line;
}

} // namespace

int runHeadless(const HeadlessOptions& options, const ControllerRegistry& registry) {
    // Optional only so that it can be loaded inside the try and used after it. Loading comes
    // before the folder and the trace are made, so a script that does not parse leaves neither
    // behind.
    std::optional<PlayScript> script;
    try {
        script = PlayScript::load(options.script);
    } catch (const ScriptError& e) {
        std::cerr << e.what() << '\n';
        return ScriptCannotRun;
    }
    if (options.shots) {
        if (const std::string problem = shotsProblem(*options.shots); !problem.empty()) {
            std::cerr << problem << '\n';
            return ScriptCannotRun;
        }
    }

    Assets assets(options.launch.assets);
    for (const std::string& folder : options.launch.sceneFolders) {
        assets.addSceneFolder(folder);
    }
    // Declared outside the game's try block: the recorder writes to its stream, so it must outlive
    // the game, and it is closed below however the run ended.
    std::optional<WrittenFile> trace;
    if (options.trace) {
        trace.emplace(*options.trace, "the trace");
        if (!trace->opened()) {
            std::cerr << *options.trace << ": cannot write the trace\n";
            return ScriptCannotRun;
        }
    }

    int result = AllHeld;
    try {
        RecordedGame game(assets, registry);
        Recorder& recorder = game.recorder;
        Engine& engine = game.engine;
        RecordingAdService& ads = game.ads;
        if (trace) {
            // Set before the engine starts, so the recorder has its stream from the first scene
            // on.
            recorder.setTrace(&trace->stream());
        }
        if (options.launch.platform) {
            game.device.setPlatform(*options.launch.platform);
        }
        UserSettings settings(options.launch.userFolder.value_or(""),
                              [&game](const std::string& line) { game.device.log(line); });
        engine.services().sound.setOn(settings.sound());
        // Hooked up after the saved setting is applied above, so that applying it does not write
        // it straight back.
        engine.services().sound.onChange = [&settings](bool on) { settings.setSound(on); };
        // The gate keeps its fixed seed: a script meets the same questions every run.
        engine.services().gate.setOn(options.launch.parentalGate);
        ads.showVideos(options.launch.adVideos);
        if (options.launch.demoAds) ads.showDemoCards(engine.services().cards);
        // This hook and the next are in place before start(), which brings in the first scene.
        engine.onSceneLoaded = [&recorder](const std::string& name) { recorder.sceneLoaded(name); };
        engine.onHandShown = [&recorder](const HandGesture& gesture) { recorder.hint(handGesture(gesture)); };
        engine.camera().setViewport(options.launch.width, options.launch.height);
        PlayRunner runner(engine, recorder, assets, options.fps, options.shots);
        try {
            engine.start(options.launch.scene);
        } catch (const GameError& e) {
            // No script line is being played yet, so the error gets the script and scene here;
            // later ones get their line number from PlayRunner.
            throw GameError(options.script + ": starting scene '" + options.launch.scene + "': " + e.what());
        }
        runner.run(*script);
        // Reached only when the whole script held: the trace of a failed run has no "end" record.
        if (trace) {
            writeTraceEnd(trace->stream(), engine);
        }
        std::cout << passedSummary(options, engine, runner.screenshotsWritten()) << '\n';
    } catch (const ExpectationFailed& e) {
        std::cerr << e.what() << '\n';
        result = ExpectationFailedExit;
    } catch (const ScriptError& e) {
        std::cerr << e.what() << '\n';
        result = ScriptCannotRun;
    } catch (const GameError& e) {
        std::cerr << e.what() << '\n';
        result = GameDataError;
    } catch (const WriteFailed& e) {
        std::cerr << e.what() << '\n';
        result = ScriptCannotRun;
    }
    if (trace) {
        try {
            trace->close();
        } catch (const WriteFailed& e) {
            std::cerr << e.what() << '\n';
            // An earlier failure keeps its own code: a failed expectation stays 1 though the trace
            // is lost too, while a run that passed becomes 2.
            if (result == AllHeld) result = ScriptCannotRun;
        }
    }
    return result;
}

} // namespace burger
