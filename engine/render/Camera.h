#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Ray.h"
#include "engine/render/SkyGradient.h"

namespace engine {

class Runtime;

// What a camera does to its part of the screen before drawing.
enum class CameraClearFlags {
    Sky,         // depth cleared, sky gradient painted
    SolidColor,  // colour and depth cleared to the background colour
    DepthOnly,   // earlier cameras stay visible, only depth is cleared (gun overlays)
    Nothing,     // draws over whatever is there
};

// A perspective view of the scene looking along its object's forward (+z).
// Several cameras draw one after another in ascending depth; each draws only
// the objects whose layer is in its culling mask, into its viewport rect
// (fractions of the screen, lower-left origin).
class Camera : public Component {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr const char* kMainCameraTag = "MainCamera";

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float verticalDegrees) { fieldOfView_ = verticalDegrees; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        near_ = nearPlane;
        far_ = farPlane;
    }
    const Rect& ViewportRect() const { return viewport_; }
    void SetViewportRect(const Rect& viewport) { viewport_ = viewport; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u) != 0; }
    // This camera's own sky, or the scene's when none is set.
    const SkyGradient& Sky() const;
    void SetSky(std::optional<SkyGradient> sky) { sky_ = std::move(sky); }

    // A turn of the picture on top of the object's own rotation: what the camera shows kicks with it, while the
    // object's forward, which aiming reads, stays where it was.
    const Quaternion& ViewOffset() const { return viewOffset_; }
    void SetViewOffset(const Quaternion& offset) { viewOffset_ = offset; }
    // The rotation the picture is drawn with: the object's, turned by the view offset.
    Quaternion ViewRotation() const;

    // The viewport rect in pixels of the current screen.
    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    // x, y in 0..1 across this camera's viewport; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // x, y in screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The inverse of WorldToViewportPoint.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    // The first enabled camera tagged MainCamera in the current runtime.
    static Camera* Main();
    // Enabled cameras of active objects, in the order they draw.
    static std::vector<Camera*> AllInDrawOrder(const Runtime& runtime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.1f;
    float far_ = 500.0f;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Sky;
    Color background_ = Color::FromBytes(40, 44, 52);
    std::uint32_t cullingMask_ = kAllLayers;
    std::optional<SkyGradient> sky_;
    Quaternion viewOffset_ = Quaternion::Identity();
};

}  // namespace engine
