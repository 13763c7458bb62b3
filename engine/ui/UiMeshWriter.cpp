/*
 * Turns quads and triangles into vertices plus draw commands that each cover a run of them.
 * Reserve must come before the vertices are appended, because a new command records the current
 * vertex count as its start. A null texture means plain colour and is replaced by the font atlas.
 */
#include "engine/ui/UiMeshWriter.h"

#include "engine/ui/FontAtlas.h"

namespace engine {

const Bitmap* UiMeshWriter::Plain() {
    if (plain_ == nullptr) {
        const FontAtlas& atlas = FontAtlas::Shared();
        plain_ = atlas.Texture();
        white_ = atlas.WhiteUv();
    }
    return plain_;
}

void UiMeshWriter::Reserve(const Bitmap* texture, int vertices) {
    auto& commands = list_.commands;
    // Clip rectangles are compared only while clipping is on; a leftover rectangle does not split
    // unclipped batches.
    const bool same = !commands.empty() && commands.back().texture == texture && commands.back().clipped == clipped_ &&
                      (!clipped_ || commands.back().clip == clip_);
    if (!same) {
        commands.push_back(UiDrawCommand{texture, VertexCount(), 0, clipped_, clip_});
    }
    commands.back().vertexCount += vertices;
}

void UiMeshWriter::AddQuad(const Rect& pixels, const Sprite::Uv& given, const Bitmap* texture, Color color) {
    if (pixels.width <= 0.0f || pixels.height <= 0.0f || (clipped_ && !clip_.Overlaps(pixels))) {
        return;
    }
    Sprite::Uv uv = given;
    if (texture == nullptr) {
        texture = Plain();
        // Must follow Plain(), whose first call fills white_.
        uv = white_;
    }
    Reserve(texture, 6);
    // v0 belongs to the top edge and v1 to the bottom, while pixel y grows upwards.
    const UiVertex topLeft{pixels.x, pixels.YMax(), uv.u0, uv.v0, color};
    const UiVertex topRight{pixels.XMax(), pixels.YMax(), uv.u1, uv.v0, color};
    const UiVertex bottomLeft{pixels.x, pixels.y, uv.u0, uv.v1, color};
    const UiVertex bottomRight{pixels.XMax(), pixels.y, uv.u1, uv.v1, color};
    auto& out = list_.vertices;
    // Two triangles share the diagonal from bottom left to top right, giving the six vertices
    // reserved above.
    out.insert(out.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void UiMeshWriter::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Bitmap* texture) {
    if (texture != nullptr) {
        Reserve(texture, 3);
        list_.vertices.insert(list_.vertices.end(), {a, b, c});
        return;
    }
    Reserve(Plain(), 3);
    for (UiVertex vertex : {a, b, c}) {
        vertex.u = white_.u0;
        vertex.v = white_.v0;
        list_.vertices.push_back(vertex);
    }
}

}  // namespace engine
