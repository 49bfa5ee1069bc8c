#pragma once

#include "backend/sdl/SpriteRaster.hpp"
#include "platform/Renderer.hpp"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace burger {

class ArtCache;
class Assets;
class TaskRunner;

// Sprites rasterised ahead of their first draw, on worker threads, so that the work
// overlaps whatever the drawing thread does meanwhile (opening the window at start-up,
// showing the loading screen before a step), and that first draw only uploads them.
class PreparedArt {
public:
    // Where a picture the art cache holds is read back: on `tasks` like the rest, or at
    // once on the caller's thread, so that a start whose art is all cached needs no
    // worker thread before its first frame (see WorkerThreads).
    enum class Cached { OnTasks, Now };

    // Every picture of `draws` on a screen of `screen` pixels, but those `drawn` says
    // are drawn already, rasterised on `tasks` (largest first: the longest job starts at
    // once). A picture that cannot be read is left to its draw to report.
    // `clear` is the colour the screen is cleared to before the first of them, if it is drawn
    // first. `firstFrame`: the art of a scene's first frame, rather than what it hides at
    // first. With a cache, what is held is only what a first frame draws and covers no more
    // than an eighth of the screen; the rest is only written to the cache and read from
    // there into its texture, so that art waiting to be drawn (or never shown: the sides
    // the child did not choose) holds no memory beside the textures it becomes (but for one
    // see-through colour, held as a small tile; and all of it when `cached` is Now, for a
    // first frame drawn at once). Without a cache, what covers more than half the screen is
    // held only for a first frame.
    PreparedArt(const std::vector<SpriteDraw>& draws, std::optional<Colour> clear, SDL_Point screen, const Assets& assets,
                const ArtCache* cache, TaskRunner& tasks, const std::function<bool(const std::string& key)>& drawn,
                bool firstFrame = true, Cached cached = Cached::OnTasks);
    ~PreparedArt();
    PreparedArt(const PreparedArt&) = delete;
    PreparedArt& operator=(const PreparedArt&) = delete;

    // The raster of this key, waiting for it if it is still being made (making it, where
    // the tasks wait for the caller's thread), or none if it was not asked for or is not
    // held. The caller owns what it takes; a null surface if it could not be drawn.
    std::optional<Raster> take(const std::string& key);

    // A raster made already and not taken, with what its draw is, without waiting; none
    // if none is ready. For uploading ahead of the draw.
    struct Ready {
        SpriteKey sprite;
        std::string key;
        bool fixed;
        std::optional<Raster> raster; // none: in the cache, to be read from there
    };
    std::optional<Ready> takeReady();

private:
    // Shared with the task that makes it, which may outlive this (a scene left early).
    struct Item {
        SpriteKey sprite;
        std::string key;
        bool fixed = true;
        std::future<std::optional<Raster>> raster; // none: only written to the cache
        // Where tasks share the drawing thread: makes it now, ahead of the tasks before it.
        std::function<void()> makeNow;
        bool taken = false;
        ~Item();
    };
    struct BandedJob;
    std::vector<std::shared_ptr<Item>> items_;
    TaskRunner& tasks_;
};

} // namespace burger
