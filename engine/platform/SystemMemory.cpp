/*
 * Multiplies physical pages by page size, rounding down to megabytes.
 */
#include "engine/platform/SystemMemory.h"

#include <unistd.h>

namespace engine {

long long SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying, as the byte count can overflow a 32-bit long.
    return static_cast<long long>(pages) * pageSize / (1024 * 1024);
}

}  // namespace engine
