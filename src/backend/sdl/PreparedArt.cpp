#include "backend/sdl/PreparedArt.hpp"

#include "backend/TaskRunner.hpp"
#include "backend/sdl/SdlRenderer.hpp"
#include "platform/Assets.hpp"

#include <algorithm>
#include <set>

namespace burger {

PreparedArt::PreparedArt(const std::vector<SpriteDraw>& draws, std::optional<Colour> clear, SDL_Point screen,
                         const Assets& assets, const ArtCache* cache, TaskRunner& tasks,
                         const std::function<bool(const std::string& key)>& drawn, bool holdLarge, Cached cached) {
    std::vector<SpriteKey> keys;
    std::set<std::string> seen;
    for (const SpriteDraw& d : draws) {
        if (d.fill <= 0.0f || d.size.x <= 0.0f || d.size.y <= 0.0f) continue;
        SpriteKey key = SdlRenderer::keyFor(d, screen, clear);
        clear.reset();
        const std::string text = key.text();
        if (!drawn(text) && seen.insert(text).second) keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end(),
              [](const SpriteKey& a, const SpriteKey& b) { return a.part.w * a.part.h > b.part.w * b.part.h; });
    for (SpriteKey& key : keys) {
        auto svg = assets.read(assets.spritePath(key.name));
        if (!svg) continue;
        const bool large = static_cast<long long>(key.part.w) * key.part.h * 4 >
                           static_cast<long long>(screen.x) * screen.y;
        if (large && !holdLarge) {
            if (cache) {
                tasks.post([svg = std::move(*svg), key = std::move(key), cache] {
                    SDL_FreeSurface(rasteriseSprite(svg, key, cache, nullptr).surface);
                });
            }
            continue;
        }
        auto item = std::make_shared<Item>();
        item->key = key.text();
        auto made = std::make_shared<std::promise<Raster>>();
        item->raster = made->get_future();
        items_.push_back(item);
        if (cached == Cached::Now) {
            if (const Raster ready = cachedSprite(*svg, key, cache); ready.surface) {
                made->set_value(ready);
                continue;
            }
        }
        tasks.post([item, made, svg = std::move(*svg), key = std::move(key), cache] {
            made->set_value(rasteriseSprite(svg, key, cache, nullptr));
        });
    }
}

PreparedArt::~PreparedArt() = default;

PreparedArt::Item::~Item() {
    // What nobody took, once made, goes with the last of its holders.
    if (!taken && raster.valid() && raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            SDL_FreeSurface(raster.get().surface);
        } catch (const std::future_error&) {
            // Its task never ran: nothing was made.
        }
    }
}

std::optional<Raster> PreparedArt::take(const std::string& key) {
    for (const auto& item : items_) {
        if (!item->taken && item->key == key) {
            item->taken = true;
            return item->raster.get();
        }
    }
    return std::nullopt;
}

} // namespace burger
