#include "engine/platform/ExecutableFolder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path ExecutableFolder() {
    // SDL asks the system (/proc/self/exe on Linux), so a program started through a link or from another
    // working folder still finds its own place.
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return {};
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace engine
