/*
 * Builds bottle meshes by turning a side outline around the vertical axis, on first request for
 * each shape. Later calls return the same shared mesh, which the cache keeps alive for the rest of
 * the program.
 */
#include "game/art/BottleMeshes.h"

#include <array>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace game {
namespace {

// (radius, height) in metres, bottom to top.
std::vector<engine::Vector2> Profile(BottleProfile shape) {
    switch (shape) {
        case BottleProfile::Wine:
            // Outlines start and end at radius 0, which closes the base and the top; two points at
            // one height make a flat disc.
            return {{0.0f, 0.0f},    {0.036f, 0.0f},  {0.038f, 0.01f},  {0.038f, 0.19f}, {0.03f, 0.23f},
                    {0.014f, 0.26f}, {0.013f, 0.31f}, {0.015f, 0.315f}, {0.0f, 0.315f}};
        case BottleProfile::Beer:
            return {{0.0f, 0.0f},   {0.037f, 0.0f},  {0.038f, 0.008f}, {0.038f, 0.13f}, {0.024f, 0.17f},
                    {0.013f, 0.2f}, {0.013f, 0.22f}, {0.015f, 0.225f}, {0.0f, 0.225f}};
        case BottleProfile::Flask:
            return {{0.0f, 0.0f},    {0.04f, 0.0f},  {0.043f, 0.02f},  {0.042f, 0.11f},
                    {0.02f, 0.155f}, {0.015f, 0.2f}, {0.017f, 0.205f}, {0.0f, 0.205f}};
    }
    return {};
}

}  // namespace

std::shared_ptr<const engine::Mesh> BottleMesh(BottleProfile shape) {
    // Made once per shape: every bottle of a shape shares its mesh.
    static std::array<std::shared_ptr<const engine::Mesh>, 3> cache;
    // The enum value is the index, so a new shape needs a larger array as well as a profile.
    auto& mesh = cache[static_cast<std::size_t>(shape)];
    if (!mesh) {
        mesh = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Lathe(Profile(shape), 24));
    }
    return mesh;
}

}  // namespace game
