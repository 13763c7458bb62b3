/*
 * Boils a frame down to one 64-bit number by feeding what the renderer reads into a running hash:
 * screen size, cameras, meshes, live particles, sun, then the interface. The Add helpers all write
 * to the same PictureSum, and the order of the calls is part of the result, so the scene has to be
 * walked in the same order each frame for equal frames to match. Objects go in by address plus the
 * values that can change behind that address.
 */
#include "engine/render/FramePicture.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/draw/UiDrawList.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldMatrix.h"

namespace engine {
namespace {

// FNV-1a over 64-bit words: fast enough to run over every vertex each frame.
class PictureSum {
public:
    // The multiply after each XOR makes the order count: the same words added in another order
    // give a different sum.
    void Add(std::uint64_t word) {
        sum_ ^= word;
        sum_ *= 0x100000001b3ULL;
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof(word));
            Add(word);
        }
        // The last size % 8 bytes go into a zeroed word, mixed with the size so that data
        // differing only in trailing zeros still differs. For 20 bytes, two full words are added,
        // then the remaining 4 bytes XOR 20.
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes + i, size - i);
        Add(rest ^ size);
    }
    template <class T>
    void AddValue(const T& value) {
        AddBytes(&value, sizeof(value));
    }
    void AddPointer(const void* pointer) { Add(reinterpret_cast<std::uintptr_t>(pointer)); }
    std::uint64_t Value() const { return sum_; }

private:
    std::uint64_t sum_ = 0xcbf29ce484222325ULL;
};

void AddCamera(PictureSum& sum, const Camera& camera) {
    sum.AddPointer(&camera);
    sum.AddValue(WorldMatrix(camera.Owner()));
    sum.AddValue(camera.ViewOffset());
    sum.AddValue(camera.ViewportRect());
    sum.AddValue(camera.FieldOfView());
    sum.AddValue(camera.ClearFlags());
    sum.AddValue(camera.BackgroundColor());
    sum.AddValue(camera.Sky());
}

void AddMesh(PictureSum& sum, const MeshRenderer& renderer) {
    sum.AddPointer(&renderer);
    sum.AddValue(WorldMatrix(renderer.Owner()));
    sum.Add(static_cast<std::uint64_t>(renderer.Owner().Layer()));
    sum.AddPointer(renderer.GetMesh().get());
    // The address stays the same when a mesh is changed in place, so its revision goes in beside
    // it; the texture below is treated alike.
    sum.Add(renderer.GetMesh()->revision);
    const Material& material = renderer.GetMaterial();
    sum.AddValue(material.color);
    sum.AddValue(material.emission);
    // One bit per flag, so no two combinations share a word: rim-lit and unlit alone give 1 | 4 =
    // 5.
    sum.Add(static_cast<std::uint64_t>(material.rimLit) | static_cast<std::uint64_t>(material.transparent) << 1u |
            static_cast<std::uint64_t>(material.unlit) << 2u | static_cast<std::uint64_t>(material.doubleSided) << 3u);
    sum.AddPointer(material.texture.get());
    if (material.texture) {
        sum.Add(material.texture->revision);
    }
}

void AddInterface(PictureSum& sum, const UiDrawList& ui) {
    sum.AddBytes(ui.vertices.data(), ui.vertices.size() * sizeof(UiVertex));
    for (const UiDrawCommand& command : ui.commands) {
        sum.AddPointer(command.texture);
        sum.Add(command.texture != nullptr ? command.texture->revision : 0u);
        // First vertex in the upper half, count in the lower: 6 and 3 make 0x0000000600000003.
        sum.Add(static_cast<std::uint64_t>(command.firstVertex) << 32u |
                static_cast<std::uint32_t>(command.vertexCount));
        sum.Add(command.clipped ? 1u : 0u);
        sum.AddValue(command.clip);
    }
    for (const UiSceneWindow& window : ui.windows) {
        sum.AddPointer(window.camera);
        sum.Add(static_cast<std::uint64_t>(window.vertex));
    }
}

}  // namespace

std::uint64_t FramePicture(const Runtime& runtime, const UiDrawList& ui) {
    // Lives across calls, so a number handed to particles in one frame does not come back in the
    // next.
    static std::uint64_t particleFrames = 0;
    PictureSum sum;
    sum.Add(static_cast<std::uint64_t>(Screen::Width()) << 32u | static_cast<std::uint32_t>(Screen::Height()));
    for (const Camera* camera : Camera::AllInDrawOrder(runtime)) {
        AddCamera(sum, *camera);
    }
    for (const auto& root : runtime.Roots()) {
        for (const MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
            // AddMesh reads through the mesh pointer, so renderers without a mesh must be left out
            // here.
            if (renderer->Enabled() && renderer->GetMesh()) {
                AddMesh(sum, *renderer);
            }
        }
        for (const ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>()) {
            if (system->Enabled() && system->AliveCount() > 0) {
                // Stands in for hashing the particles themselves: two live systems add 1 and 2 in
                // one frame, 3 and 4 in the next.
                sum.Add(++particleFrames);
            }
        }
    }
    if (const Light* sun = Light::FindSun(runtime)) {
        sum.AddValue(sun->Direction());
        sum.AddValue(sun->GetColor());
        sum.AddValue(sun->Intensity());
    }
    AddInterface(sum, ui);
    return sum.Value();
}

}  // namespace engine
