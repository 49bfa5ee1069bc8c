#pragma once

#include "backend/headless/PlayScript.hpp"
#include "platform/Vec.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace burger {

class Engine;
class Recorder;
class Assets;
class Controller;
class Scene;
class SceneObject;
class Screenshot;

// Plays a script against a running engine through the real input path, frame by frame.
class PlayRunner {
public:
    PlayRunner(Engine& engine, Recorder& recorder, const Assets& assets, double fps, std::optional<std::string> shots);
    ~PlayRunner();

    // Runs every line; throws ExpectationFailed or ScriptError naming file and line.
    void run(const PlayScript& script);

    // Told after every frame the script runs (a benchmark draws and times each one).
    std::function<void()> afterFrame;
    // Where set, takes the script's screenshots (by name) instead of the software drawing
    // into the shots folder (the window's frames compared with it).
    std::function<void(const std::string& name)> onScreenshot;

    int screenshotsWritten() const { return screenshotsWritten_; }

private:
    void execute(const PlayScript::Line& line);
    void expect(const PlayScript::Line& line);
    void frames(long long count);

    // Selectors look in the card over the scene first, then in the scene.
    std::vector<Scene*> scenes() const;
    SceneObject& object(const std::string& selector);
    Controller& controller(const std::string& selector);
    Vec2 centre(const std::string& selector);
    static Vec2 centreOf(const SceneObject& object);
    // The object whose button runs "=class.operation", one in view first, or nullptr.
    SceneObject* buttonFor(const std::string& selector) const;
    // Where a tap on the selector presses: one point, or, for "=class.answer" that no
    // button runs, each press of that whole answer in turn.
    std::vector<Vec2> tapPoints(const std::string& selector);
    Vec2 toScreen(Vec2 world) const;
    Vec2 point(const PlayScript::Line& line); // SEL or X Y after the command

    [[noreturn]] void fail(const std::string& expected, const std::string& found) const;
    [[noreturn]] void scriptError(const std::string& problem) const;

    Engine& engine_;
    Recorder& recorder_;
    const Assets& assets_;
    double fps_;
    std::optional<std::string> shots_;
    std::unique_ptr<Screenshot> screenshot_;
    int screenshotsWritten_ = 0;
    std::map<std::string, Vec2> marks_;
    std::optional<Vec2> pointer_;
    std::string where_;
};

} // namespace burger
