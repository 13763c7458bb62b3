#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform. Meshes are shared:
// many targets of one kind point at the same mesh, and it is uploaded once.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    const Material& GetMaterial() const { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }

private:
    std::shared_ptr<const Mesh> mesh_;
    Material material_;
};

}  // namespace engine
