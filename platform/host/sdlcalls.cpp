#include "platform/host/sdlcalls.h"

#include <dlfcn.h>

namespace pc {

bool load_sdl(SdlCalls& calls, std::string& error) {
    // Never unloaded: the display libraries SDL brings in cannot be counted on to unload
    // cleanly, and a program opens its window once.
    void* lib = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        error = std::string("SDL could not be loaded: ") + ::dlerror();
        return false;
    }
#define BASINKIT_SDL_RESOLVE(name, symbol)                                      \
    calls.name = reinterpret_cast<decltype(calls.name)>(::dlsym(lib, #symbol)); \
    if (!calls.name) {                                                          \
        error = "the SDL library has no " #symbol;                              \
        return false;                                                           \
    }
    BASINKIT_SDL_CALLS(BASINKIT_SDL_RESOLVE)
#undef BASINKIT_SDL_RESOLVE
    return true;
}

}  // namespace pc
