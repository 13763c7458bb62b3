#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

// A window in the interface through which a camera's picture shows: the camera draws where its own viewport
// says, after the elements before this one and under those after it, so a 3D model can sit on a panel and
// an overlay opened later still covers it. A camera no window names draws under the whole interface.
class SceneWindow : public Graphic {
public:
    SceneWindow() { SetRaycastTarget(false); }

    const Camera* GetCamera() const { return camera_; }
    void SetCamera(const Camera* camera) { camera_ = camera; }

protected:
    void Populate(UiMeshWriter& out, const UiDrawContext& context) override;

private:
    const Camera* camera_ = nullptr;
};

}  // namespace engine
