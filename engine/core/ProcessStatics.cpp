#include "engine/core/ProcessStatics.h"

#include <vector>

namespace engine {
namespace {

// Leaked on purpose: statics of other files register during static
// initialisation and may outlive any registry with its own destructor.
std::vector<ProcessStatics::Entry*>& Registry() {
    static auto* registry = new std::vector<ProcessStatics::Entry*>();
    return *registry;
}

}  // namespace

ProcessStatics::Entry::Entry(StaticScope scope) : scope_(scope) { Registry().push_back(this); }

void ProcessStatics::ResetAll() {
    for (Entry* entry : Registry()) {
        entry->Reset();
    }
}

void ProcessStatics::ResetRun() {
    for (Entry* entry : Registry()) {
        if (entry->scope_ == StaticScope::Run) {
            entry->Reset();
        }
    }
}

}  // namespace engine
