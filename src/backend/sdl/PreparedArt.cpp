#include "backend/sdl/PreparedArt.hpp"

#include "backend/TaskRunner.hpp"
#include "backend/sdl/ArtBudget.hpp"
#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"

#include <algorithm>
#include <set>

namespace burger {

// A held picture made a band per task where tasks share the drawing thread's frames, so
// that no frame waits for more than a band of it; all that is left of it at once where a
// draw needs it first; given up once nobody waits for it (a scene left early).
struct PreparedArt::BandedJob : std::enable_shared_from_this<BandedJob> {
    BandedJob(RasterBands bands, const std::shared_ptr<Item>& item,
              std::shared_ptr<std::promise<std::optional<Raster>>> made, TaskRunner& tasks)
        : bands_(std::move(bands)), item_(item), made_(std::move(made)), tasks_(tasks) {}
    ~BandedJob() { SDL_FreeSurface(whole_); }

    void post() {
        tasks_.post([job = shared_from_this()] {
            if (job->advance()) job->post();
        });
    }
    void finishNow() {
        while (advance()) {
        }
    }

private:
    // The next band, or rows of the survey; whether there is more to do.
    bool advance() {
        if (done_ || item_.expired()) {
            return false;
        }
        // Then surveyed as many rows a task, so that no frame waits for all of it either.
        if (surveyor_) {
            if (surveyor_->step(bands_.rows())) {
                return true;
            }
            const PixelSurvey survey = surveyor_->survey();
            return give(heldForm(Raster{std::exchange(whole_, nullptr), survey}));
        }
        const std::optional<RasterBands::Band> band = bands_.next();
        if (!band) {
            surveyor_.emplace(whole_);
            return true;
        }
        const SDL_Rect part = bands_.key().part;
        if (band->surface && !whole_) {
            whole_ = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
        }
        if (!band->surface || !whole_) {
            SDL_FreeSurface(band->surface);
            // Made whole instead, as a picture that cannot be cut in bands is.
            return give(heldForm(rasteriseSprite(bands_.svg(), bands_.key(), nullptr)));
        }
        SDL_SetSurfaceBlendMode(band->surface, SDL_BLENDMODE_NONE);
        SDL_Rect at{0, band->top, band->surface->w, band->surface->h};
        SDL_BlitSurface(band->surface, nullptr, whole_, &at);
        SDL_FreeSurface(band->surface);
        return true;
    }

    bool give(const Raster& raster) {
        const std::shared_ptr<Item> waiting = item_.lock(); // it frees what it is not given
        made_->set_value(raster);
        done_ = true;
        return false;
    }

    RasterBands bands_;
    std::weak_ptr<Item> item_;
    std::shared_ptr<std::promise<std::optional<Raster>>> made_;
    TaskRunner& tasks_;
    SDL_Surface* whole_ = nullptr;
    std::optional<PixelSurveyor> surveyor_;
    bool done_ = false;
};

PreparedArt::PreparedArt(const std::vector<SpriteDraw>& draws, std::optional<Colour> clear, SDL_Point screen,
                         const Assets& assets, const ArtCache* cache, TaskRunner& tasks,
                         const std::function<bool(const std::string& key)>& drawn, bool firstFrame, Cached cached)
    : tasks_(tasks) {
    std::vector<std::pair<SpriteKey, bool>> keys; // and whether it is drawn fixed
    std::set<std::string> seen;
    for (const SpriteDraw& d : draws) {
        if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) continue;
        SpriteKey key = SdlRenderer::keyFor(d, screen, clear);
        clear.reset();
        const std::string text = key.text();
        if (!drawn(text) && seen.insert(text).second) keys.emplace_back(std::move(key), d.fixed);
    }
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return a.first.part.w * a.first.part.h > b.first.part.w * b.first.part.h;
    });
    for (auto& [key, fixed] : keys) {
        std::optional<std::string> svg;
        try {
            svg = assets.read(assets.spritePath(key.name), FileKind::Picture);
        } catch (const FileRefused&) {
            // Its draw reports it.
        }
        if (!svg) continue;
        const long long pixels = static_cast<long long>(key.part.w) * key.part.h;
        const long long screenPixels = static_cast<long long>(screen.x) * screen.y;
        // At start-up the first frame takes its art at once: held, however large. Where
        // tasks share the drawing thread's frames, so is what a scene hides: made at its
        // showing, it would be a frame that waits (the photo's flash); held, it is uploaded
        // once the scene has settled, and the raster goes.
        const bool hold = cached == Cached::Now ||
                          (cache ? firstFrame && pixels * artbudget::heldShareOfScreen <= screenPixels
                                 : pixels * artbudget::heldShareWithoutCache <= screenPixels || firstFrame ||
                                       tasks.sharesFrames());
        if (!hold && !cache) {
            continue; // it would have nowhere to go
        }
        auto item = std::make_shared<Item>();
        item->sprite = key;
        item->key = key.text();
        item->fixed = fixed;
        auto made = std::make_shared<std::promise<std::optional<Raster>>>();
        item->raster = made->get_future();
        items_.push_back(item);
        if (hold && cached == Cached::Now) {
            if (const Raster ready = cachedSprite(*svg, key, cache); ready.surface) {
                made->set_value(heldForm(ready));
                continue;
            }
        }
        if (hold && !cache && tasks.sharesFrames()) {
            if (std::optional<RasterBands> bands = RasterBands::of(*svg, key)) {
                const auto job = std::make_shared<BandedJob>(std::move(*bands), item, made, tasks);
                job->post();
                item->makeNow = [job] { job->finishNow(); };
                continue;
            }
        }
        // Made once: by its task, or, where tasks share the drawing thread, by the draw that
        // needs it before its turn (the tasks there run one after the other, never at once).
        auto make = std::make_shared<std::function<void()>>([made, svg = std::move(*svg), key = std::move(key), cache, hold] {
            // A large one only goes to the cache, unless it is one colour: then it is a tile.
            if (!hold) {
                made->set_value(cacheOnlySprite(svg, key, *cache));
                return;
            }
            made->set_value(heldForm(rasteriseSprite(svg, key, cache)));
        });
        const auto once = [make] {
            if (*make) std::exchange(*make, {})();
        };
        tasks.post([item, once] { once(); });
        if (tasks.sharesFrames()) item->makeNow = once;
    }
}

PreparedArt::~PreparedArt() = default;

PreparedArt::Item::~Item() {
    // What nobody took, once made, goes with the last of its holders.
    if (!taken && raster.valid() && raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            if (const std::optional<Raster> made = raster.get()) SDL_FreeSurface(made->surface);
        } catch (const std::future_error&) {
            // Its task never ran: nothing was made.
        }
    }
}

std::optional<PreparedArt::Ready> PreparedArt::takeReady() {
    for (const auto& item : items_) {
        if (!item->taken && item->raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            item->taken = true;
            return Ready{item->sprite, item->key, item->fixed, item->raster.get()};
        }
    }
    return std::nullopt;
}

std::optional<Raster> PreparedArt::take(const std::string& key) {
    for (const auto& item : items_) {
        if (!item->taken && item->key == key) {
            item->taken = true;
            if (item->makeNow) std::exchange(item->makeNow, {})();
            while (item->raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready && tasks_.runOneWaiting()) {
            }
            return item->raster.get(); // none where it was only written to the cache
        }
    }
    return std::nullopt;
}

} // namespace burger
