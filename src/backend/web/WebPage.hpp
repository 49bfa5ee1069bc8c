#pragma once

namespace burger {

// What the game asks of the page it plays in, beyond SDL's window.
class WebPage {
public:
    // Whether the player cannot see the game: the page hidden (another tab or app over
    // it), or hidden at any time since last asked (a hidden page is called no frames),
    // or the phone held upright, where the page shows how to turn it. The page's sound
    // stops while it is hidden, too.
    static bool unseen();
    // Writes the user folder (the settings) through to the browser's storage, which
    // keeps it for the next visit.
    static void keepUserFolder();
};

} // namespace burger
