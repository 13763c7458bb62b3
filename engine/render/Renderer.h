#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Runtime;
struct UiDrawList;

// Draws a frame: every enabled camera of the runtime's active objects in
// ascending depth, each into its viewport with its clear flags and culling
// mask, then the UI draw list over the whole screen. The caller presents the
// frame (Window::Swap) afterwards; a screenshot taken in between sees it.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(Runtime& runtime, const UiDrawList* ui) = 0;
    virtual std::string_view Name() const = 0;
};

// Needs a current OpenGL 3.3 or GLES 3.0 context (a Window makes one) and
// must be destroyed before that window, since it frees GPU objects. Returns
// nullptr, after one log line, when there is no context or the shaders do
// not build.
std::unique_ptr<Renderer> CreateGlRenderer();
// Draws nothing: headless runs, tests and the bot keep the same loop.
std::unique_ptr<Renderer> CreateNullRenderer();

}  // namespace engine
