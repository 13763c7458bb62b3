/*
 * Swaps one environment variable for the life of an object.
 */
#include "ScopedEnvironment.h"

#include <cstdlib>
#include <utility>

namespace testsupport {

namespace {

void Put(const std::string& name, const char* value) {
    if (value != nullptr) {
        setenv(name.c_str(), value, 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(std::string name, const char* value) : name_(std::move(name)) {
    // Copied at once, since the setenv below may invalidate the pointer; an empty value still
    // counts as set and is restored as such.
    if (const char* current = std::getenv(name_.c_str())) {
        before_ = current;
    }
    Put(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() { Put(name_, before_ ? before_->c_str() : nullptr); }

}  // namespace testsupport
