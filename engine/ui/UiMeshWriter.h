#pragma once

#include <span>

#include "engine/draw/UiDrawList.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Appends triangles to a draw list, starting a new command only when the
// texture or the clip changes, so neighbouring elements that share a texture
// draw in one batch. Plain-colour triangles sample the white patch of the
// font atlas, so panels and their labels batch together. Quads wholly
// outside the clip are dropped.
class UiMeshWriter {
public:
    explicit UiMeshWriter(UiDrawList& list) : list_(list) {}

    void SetClip(bool clipped, const Rect& clip) {
        clipped_ = clipped;
        clip_ = clip;
    }

    void AddQuad(const Rect& pixels, const Sprite::Uv& uv, const Bitmap* texture, Color color);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Bitmap* texture);
    // Marks where `camera`'s picture goes between what was written so far and what comes next.
    void AddSceneWindow(const Camera* camera) { list_.windows.push_back({camera, VertexCount()}); }

    int VertexCount() const { return static_cast<int>(list_.vertices.size()); }
    // What was written from vertex `first` on, for a mesh effect to rewrite.
    std::span<UiVertex> VerticesFrom(int first) { return std::span<UiVertex>(list_.vertices).subspan(first); }

private:
    void Reserve(const Bitmap* texture, int vertices);
    const Bitmap* Plain();

    const Bitmap* plain_ = nullptr;
    Sprite::Uv white_;
    UiDrawList& list_;
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace engine
