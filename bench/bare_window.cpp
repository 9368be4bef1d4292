/*
 * Opens an empty white window of the game's size and repaints it after each event until told to
 * quit, which gives a floor for start-up time and memory.
 */
#include "platform/sdl.h"

int main(int /*argc*/, char** /*argv*/) {
    using tenfold::Owned;
    SDL_Init(SDL_INIT_VIDEO);
    const Owned<SDL_Window> window{
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0)};
    const Owned<SDL_Renderer> renderer{SDL_CreateRenderer(window.get(), -1, 0)};
    SDL_SetRenderDrawColor(renderer.get(), 255, 255, 255, 255);
    SDL_Event event;
    do {
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
}
