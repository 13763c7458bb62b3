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

long long ReleaseLoadedCode() {
#ifdef __linux__
    std::ifstream maps("/proc/self/smaps");
    long long released = 0;
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool code = false;
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Anonymous:") {
            // A page of code with a private copy holds what the loader wrote
            // into it (text relocations): the file would not give that back.
            long long copied = -1;
            fields >> copied;
            if (code && copied == 0 && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) {
                released += static_cast<long long>((end - begin) / 1024);
            }
            code = false;
            continue;
        }
        const std::size_t dash = first.find('-');
        if (first.empty() || first.back() == ':' || dash == std::string::npos) {
            continue;
        }
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        std::string path;
        fields >> permissions >> offset >> device >> inode >> path;
        // Executable, private and never writable, from a file that gives the
        // same bytes back on the next fault.
        code = permissions == "r-xp" && !path.empty() && path.front() == '/';
        begin = std::stoull(first.substr(0, dash), nullptr, 16);
        end = std::stoull(first.substr(dash + 1), nullptr, 16);
    }
    return released;
#else
    return 0;
#endif
}

}  // namespace engine
