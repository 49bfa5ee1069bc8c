#pragma once

#include <nlohmann/json.hpp>

#include <ostream>

namespace burger {

class Engine;
class Scene;
struct HandGesture;

// The trace that both the window and the headless runner write, one JSON object a line,
// so that a run of one can be compared with a run of the other.

// One line: `details` with the event's name, the game time and the frame number.
void writeTraceLine(std::ostream& out, const char* event, nlohmann::json details, double time, long long frame);

// What the closing record holds: the running scene's name and, by object name, the fill
// of every image in it that is less than full (the first object of a name, should two
// share one). E.g. {"scene":"loadingscene","fills":{"barfill":0.5}}.
nlohmann::json sceneState(const Scene& scene);

// A gesture the showing hand begins to show: its kind ("tap" or "drag"), the object it
// presses on and the one it takes it to (none for a tap), by name and as world points.
// E.g. {"kind":"drag","from":"jug","to":"jugcollider","fromAt":[420,542],"toAt":[442,414]}.
nlohmann::json handGesture(const HandGesture& gesture);

// The closing record of a run: event "end" with the engine's scene state.
void writeTraceEnd(std::ostream& out, const Engine& engine);

} // namespace burger
