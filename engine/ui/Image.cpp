/*
 * Turns a sprite into one textured quad, or into a fan of triangles for a radial fill. Populate
 * fits the rectangle to the sprite's aspect if asked, then cuts rectangle and texture coordinates
 * by the same fraction, so a partial fill reveals the picture instead of squeezing it. A
 * transparent image or a fill of zero adds no vertices.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiMeshWriter.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A point of the fill polygon in the unit square [-1, 1]², where the sweep
// angle is measured, so the fill amount reads the same on any aspect ratio.
Vector2 BoundaryPoint(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Stretches the longer component to 1, which puts the point on the square's edge: at 45
    // degrees both are about 0.707, reach is 1.414 and the point is (1, 1). The longer one is at
    // least 0.707, so the divisor is never zero.
    const float reach = 1.0f / std::max(std::abs(c), std::abs(s));
    return {c * reach, s * reach};
}

}  // namespace

// The clamp keeps a cut inside the rectangle and a radial sweep within one turn.
void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::DrawRect(const Rect& pixels) const {
    if (!preserveAspect_ || !sprite_.Valid() || pixels.height <= 0.0f) {
        return pixels;
    }
    const float aspect = sprite_.Aspect();
    // Too wide for the sprite: a 200 by 100 rectangle with aspect 1 becomes 100 wide and moves
    // right by 50 to stay centred. Otherwise the width is kept and the height shrinks the same
    // way.
    if (pixels.width / pixels.height > aspect) {
        const float width = pixels.height * aspect;
        return {pixels.x + (pixels.width - width) * 0.5f, pixels.y, width, pixels.height};
    }
    const float height = pixels.width / aspect;
    return {pixels.x, pixels.y + (pixels.height - height) * 0.5f, pixels.width, height};
}

void Image::Populate(UiMeshWriter& out, const UiDrawContext& context) {
    const Color color = DrawColor(context);
    if (color.a <= 0.0f) {
        return;
    }
    Rect pixels = DrawRect(context.pixelRect);
    Sprite::Uv uv = sprite_.TextureCoordinates();
    if (type_ == ImageType::Filled) {
        if (fillAmount_ <= 0.0f) {
            return;
        }
        if (fillMethod_ == FillMethod::Radial360) {
            PopulateRadial(out, pixels, uv, color);
            return;
        }
        if (fillMethod_ == FillMethod::Horizontal) {
            const float cut = pixels.width * fillAmount_;
            const float uCut = (uv.u1 - uv.u0) * fillAmount_;
            // Origin 1 keeps the right-hand part: a quarter of a 200-wide rectangle starts at 150,
            // and the texture range starts three quarters along to match.
            if (fillOrigin_ == 1) {
                pixels.x = pixels.XMax() - cut;
                uv.u0 = uv.u1 - uCut;
            } else {
                uv.u1 = uv.u0 + uCut;
            }
            pixels.width = cut;
        } else {
            const float cut = pixels.height * fillAmount_;
            const float vCut = (uv.v1 - uv.v0) * fillAmount_;
            // The bottom edge samples v1 and the top edge v0, so a fill from the top moves v1 and
            // a fill from the bottom moves v0.
            if (fillOrigin_ == 1) {
                pixels.y = pixels.YMax() - cut;
                uv.v1 = uv.v0 + vCut;
            } else {
                uv.v0 = uv.v1 - vCut;
            }
            pixels.height = cut;
        }
    }
    out.AddQuad(pixels, uv, sprite_.Texture(), color);
}

void Image::PopulateRadial(UiMeshWriter& out, const Rect& pixels, const Sprite::Uv& uv, Color color) const {
    static constexpr std::array<float, 4> kOriginAngles{-0.5f * std::numbers::pi_v<float>, 0.0f,
                                                        0.5f * std::numbers::pi_v<float>, std::numbers::pi_v<float>};
    // Angles grow counter-clockwise from the right, so the origins bottom, right, top and left are
    // -90, 0, 90 and 180 degrees.
    const float start = kOriginAngles[static_cast<std::size_t>(std::clamp(fillOrigin_, 0, 3))];
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * kTwoPi;

    // Walk the square's edge from the start angle through the corners the
    // sweep passes to its end, and fan triangles from the centre.
    std::array<float, 6> steps{};
    // The start, up to four corners and the end fill at most six entries.
    int count = 0;
    steps[count++] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        const float corner = std::numbers::pi_v<float> * (0.25f + 0.5f * static_cast<float>(k));
        // How far the sweep travels before it meets this corner, wrapped into one turn; the added
        // turn lifts negative remainders. Clockwise from the top, the corner at 45 degrees lies 45
        // along and the one at 135 lies 315 along.
        const float along = std::fmod(std::fmod((corner - start) * direction, kTwoPi) + kTwoPi, kTwoPi);
        if (along < sweep) {
            // Keep the steps in order as they arrive; there are at most four.
            int at = count++;
            // Stopping at 1 keeps the start in entry 0.
            while (at > 1 && steps[at - 1] > along) {
                steps[at] = steps[at - 1];
                --at;
            }
            steps[at] = along;
        }
    }
    steps[count++] = sweep;

    auto vertexAt = [&](Vector2 unit) {
        const float fx = (unit.x + 1.0f) * 0.5f;
        const float fy = (unit.y + 1.0f) * 0.5f;
        return UiVertex{pixels.x + pixels.width * fx, pixels.y + pixels.height * fy, uv.u0 + (uv.u1 - uv.u0) * fx,
                        uv.v1 + (uv.v0 - uv.v1) * fy, color};
    };
    const UiVertex centre = vertexAt(Vector2::Zero());
    // Neighbouring steps never have a corner between them, so the outer side of each triangle lies
    // on the rectangle's edge. A quarter fill from the top has steps 0, 45 and 90 degrees and
    // gives two triangles.
    for (int i = 0; i + 1 < count; ++i) {
        const UiVertex a = vertexAt(BoundaryPoint(start + direction * steps[i]));
        const UiVertex b = vertexAt(BoundaryPoint(start + direction * steps[i + 1]));
        out.AddTriangle(centre, a, b, sprite_.Texture());
    }
}

}  // namespace engine
