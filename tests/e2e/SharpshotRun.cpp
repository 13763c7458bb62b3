/*
 * Runs the built game through a shell with offscreen video and dummy audio and gathers its output
 * and exit code in an Outcome; the public functions differ only in the launcher put before the
 * binary and in where standard error goes.
 */
#include "SharpshotRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace e2e {

namespace {

Outcome Run(const std::string& launcher, const std::string& arguments, const char* standardError = "2>&1") {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + launcher +
                                std::string(SHARPSHOT_BINARY) + " " + arguments + " " + standardError;
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit status, so -1 stands for it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

Outcome Sharpshot(const std::string& arguments) { return Run("", arguments); }

Outcome SharpshotStandardOutput(const std::string& arguments) { return Run("", arguments, "2>/dev/null"); }

Outcome SharpshotWithin(int seconds, const std::string& arguments) {
    // Killed rather than asked to quit: a run stuck in a blocking read would not hear the request.
    return Run("timeout -s KILL " + std::to_string(seconds) + " ", arguments);
}

}  // namespace e2e
