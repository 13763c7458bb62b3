#pragma once

#include <optional>
#include <string>

namespace testsupport {

// Sets an environment variable, or with no value unsets it, for as long as it
// lives, then puts back what was there: a driver a test asks SDL for must not
// stay behind for the tests after it, nor wipe out one the runner set.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

}  // namespace testsupport
