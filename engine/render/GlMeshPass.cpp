/*
 * Draws lists of meshes with instancing. Draw packs one record per MeshDraw into a shared buffer,
 * then for each batch picks the plain or textured program, binds the mesh, sets the shared
 * material state and issues one call. Records keep the order of the draw list, so a batch's first
 * index serves for both. SetLighting has to run before Draw for each camera, because the light
 * stays in the programs' uniforms. Face culling is switched back on after each double-sided batch,
 * whatever it was before.
 */
#include <epoxy/gl.h>

#include "engine/render/GlMeshPass.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// A divisor of 1 moves the attribute on once per instance instead of once per vertex. The setting
// lands in whichever vertex array is bound, which during Draw is the mesh's own.
void InstanceAttribute(GLuint index, GLint size, std::size_t offset, std::size_t stride) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, 1);
}

}  // namespace

std::optional<GlMeshPass> GlMeshPass::Create() {
    std::optional<GlLitProgram> plain = GlLitProgram::Build(false);
    // The textured variant is tried only if the plain one built, so testing it alone covers both
    // failures.
    std::optional<GlLitProgram> textured = plain ? GlLitProgram::Build(true) : std::nullopt;
    if (!textured) {
        return std::nullopt;
    }
    return GlMeshPass(std::move(*plain), std::move(*textured));
}

GlMeshPass::GlMeshPass(GlLitProgram plain, GlLitProgram textured)
    : plain_(std::move(plain)), textured_(std::move(textured)) {
    glGenBuffers(1, &instanceBuffer_);
}

// The buffer name is taken and zeroed in the source, so only one of the two destructors deletes
// it.
GlMeshPass::GlMeshPass(GlMeshPass&& other) noexcept
    : plain_(std::move(other.plain_)),
      textured_(std::move(other.textured_)),
      instanceBuffer_(std::exchange(other.instanceBuffer_, 0)),
      instances_(std::move(other.instances_)) {}

GlMeshPass::~GlMeshPass() {
    if (instanceBuffer_ != 0) {
        glDeleteBuffers(1, &instanceBuffer_);
    }
}

// Uniforms belong to a program, so each variant needs its own copy of the light. This changes the
// program in use, which is why Draw starts by assuming none.
void GlMeshPass::SetLighting(const Light* sun) const {
    plain_.SetLighting(sun);
    textured_.SetLighting(sun);
}

void GlMeshPass::Upload(const std::vector<MeshDraw>& draws, const Matrix4& viewProjection, const Vector3& eye) {
    // Old records may survive the resize, so the loop has to write every field of Instance.
    instances_.resize(draws.size());
    const Color rimLight = RenderSettings::RimLight();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const MeshDraw& draw = draws[i];
        const Material& material = draw.renderer->GetMaterial();
        Instance& instance = instances_[i];
        const Matrix4 modelViewProjection = viewProjection * draw.model;
        std::copy(std::begin(modelViewProjection.m), std::end(modelViewProjection.m), instance.modelViewProjection);
        // Normals turn with the inverse transpose, so a squashed prop is lit along its real surface.
        const Matrix4 normal = draw.model.Inverse().Transposed();
        // Only the upper 3×3 is kept, stored column by column as GLSL reads a mat3: row 2 of
        // column 1 goes to index 5. A model stretched by 2 along x scales normals by 0.5 there.
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                instance.normalMatrix[column * 3 + row] = normal.At(row, column);
            }
        }
        const Color& color = material.color;
        const Color& emission = material.emission;
        instance.color[0] = color.r;
        instance.color[1] = color.g;
        instance.color[2] = color.b;
        instance.color[3] = color.a;
        instance.emission[0] = emission.r;
        instance.emission[1] = emission.g;
        instance.emission[2] = emission.b;
        const Color rim = material.rimLit ? rimLight : Color::Clear();
        instance.rim[0] = rim.r;
        instance.rim[1] = rim.g;
        instance.rim[2] = rim.b;
        instance.rim[3] = rim.a;
        // The model matrix applied to zero gives the instance's origin in the world, so `eye` must
        // be in world space too.
        const Vector3 toEye = (eye - draw.model.MultiplyPoint3x4(Vector3::Zero())).Normalized();
        instance.toEye[0] = toEye.x;
        instance.toEye[1] = toEye.y;
        instance.toEye[2] = toEye.z;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Giving the buffer new storage on each call lets the driver leave earlier draws their old
    // data instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);
}

// Aims the instance attributes at record `first`, since OpenGL 3.3 and ES 3.0 have no instanced
// draw with a base instance. A record is 39 floats, 156 bytes, so a batch starting at 10 reads
// from byte 1560.
void GlMeshPass::PointInstances(int first) const {
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(Instance);
    constexpr std::size_t stride = sizeof(Instance);
    const GLuint location = GlLitProgram::kFirstInstanceAttribute;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A matrix attribute takes one location per column: 4 to 7 here and 8 to 10 for the normal
    // matrix, which puts the colour at 11 and the eye direction at 14. These must match the layout
    // in the lit vertex shader.
    for (GLuint column = 0; column < 4; ++column) {
        InstanceAttribute(location + column, 4,
                          base + offsetof(Instance, modelViewProjection) + column * 4 * sizeof(float), stride);
    }
    for (GLuint column = 0; column < 3; ++column) {
        InstanceAttribute(location + 4 + column, 3,
                          base + offsetof(Instance, normalMatrix) + column * 3 * sizeof(float), stride);
    }
    InstanceAttribute(location + 7, 4, base + offsetof(Instance, color), stride);
    InstanceAttribute(location + 8, 3, base + offsetof(Instance, emission), stride);
    InstanceAttribute(location + 9, 4, base + offsetof(Instance, rim), stride);
    InstanceAttribute(location + 10, 3, base + offsetof(Instance, toEye), stride);
}

void GlMeshPass::Draw(const std::vector<MeshDraw>& draws, const std::vector<MeshBatch>& batches,
                      const Matrix4& viewProjection, const Vector3& eye, GlMeshCache& meshes,
                      GlTextureCache& textures) {
    if (batches.empty()) {
        return;
    }
    Upload(draws, viewProjection, eye);
    glActiveTexture(GL_TEXTURE0);
    const GlLitProgram* current = nullptr;
    for (const MeshBatch& batch : batches) {
        // The first draw stands for the whole batch: its mesh and its material's texture and flags
        // apply to every instance, while colours come from each record.
        const MeshDraw& first = draws[batch.first];
        const Material& material = first.renderer->GetMaterial();
        const GlLitProgram& lit = material.texture ? textured_ : plain_;
        if (current != &lit) {
            lit.Use();
            current = &lit;
        }
        // Must come before PointInstances, which writes into the vertex array bound here.
        const int indexCount = meshes.Bind(first.mesh);
        if (indexCount == 0) {
            continue;
        }
        lit.SetBatch(material);
        if (material.texture) {
            glBindTexture(GL_TEXTURE_2D, textures.Get(material.texture.get()));
        }
        if (material.doubleSided) {
            glDisable(GL_CULL_FACE);
        }
        PointInstances(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
        if (material.doubleSided) {
            glEnable(GL_CULL_FACE);
        }
    }
}

}  // namespace engine
