#include "engine/core/FrameDemand.h"

namespace engine {
namespace {

// Written and read on the main loop only.
bool& Asked() {
    static bool asked = false;
    return asked;
}

}  // namespace

void FrameDemand::KeepFullRate() { Asked() = true; }

bool FrameDemand::TakeFullRate() {
    const bool asked = Asked();
    Asked() = false;
    return asked;
}

}  // namespace engine
