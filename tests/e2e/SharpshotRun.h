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

// As Sharpshot, but only what the run wrote to standard output, as a pipe to another tool would read it; the log on
// standard error is left out.
Outcome SharpshotStandardOutput(const std::string& arguments);

// Whether the run printed `text` anywhere in what it wrote.
inline bool Has(const Outcome& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

// The exit status of a run that SharpshotWithin killed.
inline constexpr int kTimedOut = 128 + 9;

// As Sharpshot, but the run is killed after `seconds` of wall time and then ends with kTimedOut.
Outcome SharpshotWithin(int seconds, const std::string& arguments);

}  // namespace e2e
