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

ProcessStatics::Entry::Entry() { Registry().push_back(this); }

void ProcessStatics::ResetAll() {
    for (Entry* entry : Registry()) {
        entry->Reset();
    }
}

}  // namespace engine
