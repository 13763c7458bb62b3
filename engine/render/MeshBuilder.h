#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// Procedural meshes: all the game's props are built from these. Shapes are
// centred on the origin unless said otherwise, round ones stand along +y, and
// flat ones face -z, towards a camera that looks along +z. Default
// tessellation is modest on purpose: props are small on screen and every
// triangle costs on a software rasteriser. Round shapes (spheres, cylinders,
// capsules, cones, lathes, targets) also carry coarser stand-ins in
// `Mesh::lods` for the renderer to draw from afar.
class MeshBuilder {
public:
    static Mesh Box(const Vector3& size);
    // A flat rectangle on the ground facing +y.
    static Mesh Plane(float width, float depth);
    // A flat rectangle facing -z, uv covering it once.
    static Mesh Quad(float width, float height);
    static Mesh Sphere(float radius, int segments = 16, int rings = 12);
    static Mesh Cylinder(float radius, float height, int segments = 16);
    // `height` is the whole length, caps included.
    static Mesh Capsule(float radius, float height, int segments = 16, int capRings = 4);
    // Base at y = 0, tip at y = height.
    static Mesh Cone(float radius, float height, int segments = 16);
    // Spins a profile of (radius, height) points, listed bottom to top, about
    // the y axis. Ends off the axis are capped, so the result is closed.
    // Sharp corners in the profile stay sharp; gentle bends are smoothed.
    static Mesh Lathe(const std::vector<Vector2>& profile, int segments = 16);
    // A flat outline in the xy plane pushed out to `depth` along z: a face
    // towards -z, one towards +z and the walls between. Any simple polygon,
    // either winding, concave allowed.
    static Mesh Extrude(const std::vector<Vector2>& outline, float depth);
    // A paper target: a disc facing -z painted with equal-width concentric
    // rings, ringColors[0] the bullseye, the last the outer ring. The back,
    // facing +z in the same plane, is printed the same: draw it with back
    // faces culled.
    static Mesh RingDisc(float radius, const std::vector<Color>& ringColors, int segments = 32);
};

}  // namespace engine
