/*
 * Adds the window's camera to the mesh writer, or nothing without one.
 */
#include "engine/ui/SceneWindow.h"

#include "engine/ui/UiMeshWriter.h"

namespace engine {

void SceneWindow::Populate(UiMeshWriter& out, const UiDrawContext&) {
    if (camera_ != nullptr) {
        out.AddSceneWindow(camera_);
    }
}

}  // namespace engine
