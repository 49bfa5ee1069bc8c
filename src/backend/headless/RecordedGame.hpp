#pragma once

#include "backend/headless/Recorder.hpp"
#include "platform/Engine.hpp"

namespace burger {

class Assets;
class ControllerRegistry;

// The game with a recorder in place of the device, the speakers and the ads network, wired
// as the headless runner plays it: the recorder and the ads keep the engine's game time
// (the ads' one interstitial a minute is of it), and the ads see when a finger is down.
// The runner, the test players and the benchmark all play through one.
class RecordedGame {
public:
    RecordedGame(const Assets& assets, const ControllerRegistry& registry)
        : engine(assets, registry, device, audio, ads) {
        recorder.setClock([this] { return Recorder::Clock{engine.now(), engine.frameNumber()}; });
        ads.setClock([this] { return engine.now(); });
        ads.setFingerDown([this] { return engine.fingerDown(); });
    }
    RecordedGame(const RecordedGame&) = delete;
    RecordedGame& operator=(const RecordedGame&) = delete;

    Recorder recorder;
    RecordingDevice device{recorder};
    RecordingAudio audio{recorder};
    RecordingAdService ads{recorder};
    Engine engine;
};

} // namespace burger
