#pragma once

#include <string>

namespace e2e {

// What one run of the built game printed and how it ended.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs the built executable with `arguments`, as a player or a script would
// start it, and waits for it to end. Offscreen video gives real GL without a
// display, and sound goes nowhere.
Outcome Sharpshot(const std::string& arguments);

}  // namespace e2e
