// The yardstick for the reader's idle figures: a bare SDL2 window of the reader's size,
// with SDL's default renderer, that draws once and then waits on the event queue. With
// --texture it draws one stage-sized texture instead of a plain clear, for the share of
// memory a software GL stack takes for that alone. With --surface it uses no renderer:
// it fills the window's own surface once (how the reader shows its frames), the
// like-for-like yardstick for a reader that loads no GL driver.
#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

int waitForQuit(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT) {
            if (renderer) {
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
            } else if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
                SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 20, 20, 40));
                SDL_UpdateWindowSurface(window);
            }
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool texture = argc > 1 && std::strcmp(argv[1], "--texture") == 0;
    const bool surfaceOnly = argc > 1 && std::strcmp(argv[1], "--surface") == 0;
    if (surfaceOnly) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = usable.h * 92 / 100;
    if (h > 1280) h = 1280;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, h * 720 / 1280, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    if (surfaceOnly) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return 1;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 20, 20, 40));
        SDL_UpdateWindowSurface(window);
        return waitForQuit(window, nullptr);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                                SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 20, 20, 40, 255);
    SDL_RenderClear(renderer);
    if (texture) {
        std::vector<Uint32> pixels(720 * 1280, 0xFF202040u);
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 720, 1280);
        SDL_UpdateTexture(t, nullptr, pixels.data(), 720 * 4);
        SDL_RenderCopy(renderer, t, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    return waitForQuit(window, renderer);
}
