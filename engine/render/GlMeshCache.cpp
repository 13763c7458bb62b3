/*
 * Keeps a GPU copy of each mesh that is asked for, in a map keyed by the mesh's address. Bounds
 * and Bind both go through Prepare, which uploads when the entry is new, belonged to another mesh
 * or holds another revision. EndFrame sweeps out entries whose mesh has died. The GL context must
 * be current for all of this, the destructor included.
 */
#include <epoxy/gl.h>

#include "engine/render/GlMeshCache.h"

#include <vector>

namespace engine {
namespace {

// Position, normal, uv, colour: always all four, with defaults for what a
// mesh leaves out, so one shader and one layout serve every mesh.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// The pointer is recorded in the bound vertex array together with the buffer now on
// GL_ARRAY_BUFFER, so both must be bound before this is called.
void MeshAttribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : entries_) {
        Release(entry);
    }
}

void GlMeshCache::Upload(Entry& entry, const Mesh& mesh) {
    std::vector<PackedVertex> packed(mesh.positions.size());
    // A stream counts only if it has one value per position. With 24 positions and 20 normals, all
    // 24 vertices get the default normal.
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    const bool hasUvs = mesh.uvs.size() == mesh.positions.size();
    const bool hasColors = mesh.colors.size() == mesh.positions.size();
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        const Vector3 n = hasNormals ? mesh.normals[i] : Vector3::Up();
        const Vector2 uv = hasUvs ? mesh.uvs[i] : Vector2::Zero();
        const Color c = hasColors ? mesh.colors[i] : Color::White();
        packed[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    // The names are made once; a later revision refills the same buffers.
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers its index buffer, so this must come after glBindVertexArray. A
    // draw then needs only the vertex array bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    MeshAttribute(0, 3, offsetof(PackedVertex, position));
    MeshAttribute(1, 3, offsetof(PackedVertex, normal));
    MeshAttribute(2, 2, offsetof(PackedVertex, uv));
    MeshAttribute(3, 4, offsetof(PackedVertex, color));
    entry.revision = mesh.revision;
    entry.indexCount = static_cast<int>(mesh.indices.size());
    entry.bounds = BoundingSphere::Enclose(mesh.positions);
}

void GlMeshCache::Release(Entry& entry) {
    if (entry.vertexArray != 0) {
        glDeleteVertexArrays(1, &entry.vertexArray);
        glDeleteBuffers(1, &entry.vertexBuffer);
        glDeleteBuffers(1, &entry.indexBuffer);
    }
    // Back to zero names, so releasing the entry again deletes nothing.
    entry = Entry{};
}

GlMeshCache::Entry& GlMeshCache::Prepare(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, added] = entries_.try_emplace(mesh.get());
    Entry& entry = it->second;
    // Equal addresses are not enough: if the old mesh died and a new one took its address, lock()
    // gives null and the entry is uploaded afresh into its existing buffers.
    const bool sameMesh = !added && entry.mesh.lock() == mesh;
    if (!sameMesh || entry.revision != mesh->revision) {
        entry.mesh = mesh;
        Upload(entry, *mesh);
    }
    return entry;
}

// May leave this mesh's vertex array bound, when Prepare has to upload.
BoundingSphere GlMeshCache::Bounds(const std::shared_ptr<const Mesh>& mesh) { return Prepare(mesh).bounds; }

int GlMeshCache::Bind(const std::shared_ptr<const Mesh>& mesh) {
    if (mesh->indices.empty()) {
        return 0;
    }
    const Entry& entry = Prepare(mesh);
    glBindVertexArray(entry.vertexArray);
    return entry.indexCount;
}

void GlMeshCache::EndFrame() {
    // Scenes free their meshes all at once on load, so looking every couple
    // of seconds is soon enough.
    if (++frame_ % 120 != 0) {
        return;
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
