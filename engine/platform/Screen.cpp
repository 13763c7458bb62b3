#include "engine/platform/Screen.h"

#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

ProcessStatic<ScreenSize, StaticScope::Program> size;

}  // namespace

int Screen::Width() { return size.Get().width; }

int Screen::Height() { return size.Get().height; }

void Screen::SetSize(int width, int height) {
    // A minimised window can report zero; keep the last real size so
    // projections never divide by zero.
    if (width > 0 && height > 0) {
        size = ScreenSize{width, height};
    }
}

}  // namespace engine
