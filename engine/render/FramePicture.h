#pragma once

#include <cstdint>

namespace engine {

class Runtime;
struct UiDrawList;

// A sum of everything the renderer would draw this frame: the cameras, the
// meshes with their placement and materials, the light, the interface's
// triangles and textures. Two frames with the same sum show the same
// picture, so the second need not be drawn. Live particles always make a
// new sum: they move every frame.
std::uint64_t FramePicture(const Runtime& runtime, const UiDrawList& ui);

}  // namespace engine
