/*
 * Implements the Renderer interface with a frame call that ignores its arguments, so it needs no
 * graphics context.
 */
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class NullRenderer final : public Renderer {
public:
    void Render(Runtime&, const UiDrawList*) override {}
    std::string_view Name() const override { return "null"; }
};

}  // namespace

std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace engine
