#pragma once

#include <memory>
#include <string>

#include "ScopedEnvironment.h"
#include "engine/draw/Bitmap.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace engine {
class Runtime;
struct UiDrawList;
}  // namespace engine

namespace testsupport {

// A real OpenGL window under SDL's offscreen driver, for tests that look at
// the pixels a scene renders to.
class OffscreenDisplay {
public:
    // False where the machine has no offscreen OpenGL; the test then skips.
    bool Open(const std::string& title, int width, int height);
    // Renders one frame of `runtime`, with `ui` over it when given, and reads it back.
    engine::Bitmap Frame(engine::Runtime& runtime, const engine::UiDrawList* ui);

private:
    // First, so the driver stays asked for until the window has gone.
    ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// Mean absolute channel difference of two frames over a region given as
// fractions of the frame.
double MeanDifference(const engine::Bitmap& a, const engine::Bitmap& b, float x0 = 0.0f, float y0 = 0.0f,
                      float x1 = 1.0f, float y1 = 1.0f);

// Keeps the frame as `name`.png for a look by eye when SHARPSHOT_SAVE_FRAMES names a folder.
void SaveForLooking(const engine::Bitmap& frame, const std::string& name);

}  // namespace testsupport
