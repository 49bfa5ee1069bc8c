#pragma once

namespace burger {

class Engine;

// What a test of the page may ask the running game from the browser's side (exported as
// burger_time, burger_frame, burger_sound and burger_locate): the game time, the frame,
// whether the sound switch is on, and where an object (or a card's) stands on the canvas,
// so that it can touch it as a child would. Questions
// only: the game plays on as it would without them.
class WebQueries {
public:
    static void answerFrom(Engine& engine);
};

} // namespace burger
