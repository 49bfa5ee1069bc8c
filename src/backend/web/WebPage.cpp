#include "backend/web/WebPage.hpp"

#include <emscripten.h>

namespace {

// Its listener is set at the first question: the page's sound goes quiet while it is
// hidden, and comes back with it if it was playing.
EM_JS(int, pageUnseen, (), {
    if (!Module.burgerSight) {
        var sight = { upright: matchMedia('(orientation: portrait)'), hiddenSinceAsked: false };
        document.addEventListener('visibilitychange', function() {
            var sdl = Module.SDL2;
            var audio = sdl && sdl.audioContext;
            if (document.hidden) {
                sight.hiddenSinceAsked = true;
                if (audio && audio.state === 'running') { sight.quietened = true; audio.suspend(); }
            } else if (audio && sight.quietened) {
                sight.quietened = false;
                audio.resume();
            }
        });
        Module.burgerSight = sight;
    }
    var s = Module.burgerSight;
    var hidden = document.hidden || s.hiddenSinceAsked;
    s.hiddenSinceAsked = false;
    return hidden || s.upright.matches ? 1 : 0;
});

// One write at a time: a change made while one is on its way is written after it.
EM_JS(void, syncUserFolder, (), {
    var sync = Module.burgerSync || (Module.burgerSync = { writing: false, again: false });
    if (sync.writing) {
        sync.again = true;
        return;
    }
    sync.writing = true;
    FS.syncfs(false, function(error) {
        if (error) console.warn('settings: the browser did not keep them; the game goes on with them until the page closes');
        sync.writing = false;
        if (sync.again) {
            sync.again = false;
            _burger_keep_user_folder();
        }
    });
});

} // namespace

namespace burger {

bool WebPage::unseen() { return pageUnseen() != 0; }

void WebPage::keepUserFolder() { syncUserFolder(); }

} // namespace burger

// For the page's write after the one on its way.
extern "C" EMSCRIPTEN_KEEPALIVE void burger_keep_user_folder() { burger::WebPage::keepUserFolder(); }
