/*
 * Passes addresses to the desktop's opener, reads the network state from the interface list and
 * puts shared text on the clipboard. Each call does its work before returning, and failures to
 * open or share are logged and returned as false.
 */
#include "engine/services/DesktopIntentsService.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool DesktopIntentsService::Open(const std::string& address) {
    if (!IsOpenableAddress(address)) {
        Log::Warning("Refused to open an address that is not https: or mailto:");
        return false;
    }
    // The argument array needs writable characters, so both strings are local copies that outlive
    // the spawn call.
    std::string program = "xdg-open";
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        Log::Warning(std::string("Could not hand the address to xdg-open: ") + std::strerror(error));
        return false;
    }
    // The opener returns at once after handing over; reaping it keeps no zombie behind.
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so only that error is retried.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An opener that was killed or returned a nonzero code counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool DesktopIntentsService::IsOnline() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool online = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !online; entry = entry->ifa_next) {
        // Entries without an address are skipped. Nothing is sent, so true does not prove that the
        // internet can be reached.
        online =
            entry->ifa_addr != nullptr && (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return online;
}

bool DesktopIntentsService::ShareText(const std::string& text) {
    // Without a window (headless) there is no clipboard; SDL says so in its error.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Could not copy the text to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
