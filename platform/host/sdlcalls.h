// The SDL functions the window host calls, taken from the SDL library when a window is to be
// opened: a program that runs headless never loads SDL and the display libraries behind it.
#pragma once

#include <SDL.h>

#include <string>

namespace pc {

#define BASINKIT_SDL_CALLS(X)                                     \
    X(BlitSurface, SDL_UpperBlit)                                 \
    X(CreateRGBSurfaceWithFormat, SDL_CreateRGBSurfaceWithFormat) \
    X(CreateWindow, SDL_CreateWindow)                             \
    X(DestroyWindow, SDL_DestroyWindow)                           \
    X(FillRect, SDL_FillRect)                                     \
    X(FreeSurface, SDL_FreeSurface)                               \
    X(GetCurrentVideoDriver, SDL_GetCurrentVideoDriver)           \
    X(GetDisplayUsableBounds, SDL_GetDisplayUsableBounds)         \
    X(GetError, SDL_GetError)                                     \
    X(GetTicks, SDL_GetTicks)                                     \
    X(GetWindowSize, SDL_GetWindowSize)                           \
    X(GetWindowSurface, SDL_GetWindowSurface)                     \
    X(HideWindow, SDL_HideWindow)                                 \
    X(InitSubSystem, SDL_InitSubSystem)                           \
    X(Quit, SDL_Quit)                                             \
    X(SetHint, SDL_SetHint)                                       \
    X(ShowCursor, SDL_ShowCursor)                                 \
    X(ShowWindow, SDL_ShowWindow)                                 \
    X(UpdateWindowSurfaceRects, SDL_UpdateWindowSurfaceRects)     \
    X(WaitEvent, SDL_WaitEvent)                                   \
    X(WaitEventTimeout, SDL_WaitEventTimeout)

struct SdlCalls {
#define BASINKIT_SDL_POINTER(name, symbol) decltype(&symbol) name = nullptr;
    BASINKIT_SDL_CALLS(BASINKIT_SDL_POINTER)
#undef BASINKIT_SDL_POINTER
};

// Loads the SDL library and fills `calls`; false when the library or one of its functions is
// not there, and `error` says which.
bool load_sdl(SdlCalls& calls, std::string& error);

}  // namespace pc
