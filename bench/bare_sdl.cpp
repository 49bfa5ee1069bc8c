// The floor for the start-up and memory figures: what any SDL2 program pays to show one
// frame. It opens the window and renderer the way the game does (same size, flags and
// fallback), clears, presents once and quits. `bare_sdl W H` opens W x H instead of
// 960 x 640. Built also linked with the game's other SDL libraries, to show what each
// of them costs a start on its own, and drawing one screen-sized texture before its
// present, to show the least a first frame with art in it costs through the renderer.
// And as the floor of steady play's cost: `bare_sdl_loop W H FRAMES` draws that texture
// and presents it FRAMES times at 60 frames a second, polling events before each.
#include <SDL.h>
#if defined(BARE_WITH_IMAGE)
#include <SDL_image.h>
#endif
#if defined(BARE_WITH_MIXER)
#include <SDL_mixer.h>
#endif

#include <cstdio>
#include <cstdlib>
#if defined(BARE_WITH_TEXTURE)
#include <vector>
#endif
#if defined(BARE_LOOP)
#include <chrono>
#include <thread>
#endif

int main(int argc, char** argv) {
    const int width = argc >= 3 ? std::atoi(argv[1]) : 960;
    const int height = argc >= 3 ? std::atoi(argv[2]) : 640;
#if defined(BARE_LOOP)
    const long frames = argc == 4 ? std::atol(argv[3]) : 600;
#endif
#if defined(BARE_WITH_IMAGE)
    // Only so that the library is really linked and loaded.
    if (IMG_Linked_Version() == nullptr) return 1;
#endif
#if defined(BARE_WITH_MIXER)
    if (Mix_Linked_Version() == nullptr) return 1;
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 246, 231, 207, 255);
    SDL_RenderClear(renderer);
#if defined(BARE_WITH_TEXTURE)
    // A background's worth of pixels, uploaded and drawn as the menu's first frame is.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xfff6e7cfu);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) != 0 ||
        SDL_RenderCopy(renderer, texture, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
#endif
#if defined(BARE_LOOP)
    // Paced by the clock: the offscreen driver's renderer claims vsync and does not wait.
    const auto start = std::chrono::steady_clock::now();
    for (long frame = 1; frame < frames; ++frame) {
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * frame);
        while (SDL_PollEvent(&e)) {
        }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
#endif
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
