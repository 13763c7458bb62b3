#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/ViewFrustum.h"

namespace engine {

// Vertex arrays for meshes, built on first draw and rebuilt when a mesh's
// revision changes. Entries hold a weak pointer so that a new mesh that
// happens to reuse a freed one's address is not drawn with the old data.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's bounds in its own space, uploading it if need be.
    BoundingSphere Bounds(const std::shared_ptr<const Mesh>& mesh);
    // Binds the mesh's vertex array, uploading it if need be, and returns how
    // many indices to draw (0: nothing to draw, nothing bound).
    int Bind(const std::shared_ptr<const Mesh>& mesh);
    // Call once a frame: frees the arrays of meshes nobody holds any more.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        std::uint32_t revision = 0;
        int indexCount = 0;
        BoundingSphere bounds;
    };

    Entry& Prepare(const std::shared_ptr<const Mesh>& mesh);
    static void Upload(Entry& entry, const Mesh& mesh);
    static void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
