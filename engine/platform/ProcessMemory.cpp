#include "engine/platform/ProcessMemory.h"

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

// glibc's own starting threshold for blocks that get pages of their own.
constexpr int kOwnPagesFrom = 128 * 1024;

}  // namespace

void KeepHeapLean() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kOwnPagesFrom);
    mallopt(M_ARENA_MAX, 1);
#endif
}

long long ReleaseLibraryCode(std::string_view libraryName) {
#ifdef __linux__
    std::ifstream maps("/proc/self/maps");
    long long released = 0;
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        std::string path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        // Executable and never writable: a private copy of the file's own
        // bytes, which the file gives back identically on the next fault.
        const std::size_t slash = path.rfind('/');
        if (permissions != "r-xp" || slash == std::string::npos ||
            std::string_view(path).substr(slash + 1).rfind(libraryName, 0) != 0) {
            continue;
        }
        const std::size_t dash = range.find('-');
        const std::uintptr_t begin = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) {
            released += static_cast<long long>((end - begin) / 1024);
        }
    }
    return released;
#else
    (void)libraryName;
    return 0;
#endif
}

}  // namespace engine
