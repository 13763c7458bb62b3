#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace game {

// The shapes of the bottles on the range, turned from their profiles.
enum class BottleShape { Wine, Beer, Flask };

std::shared_ptr<const engine::Mesh> BottleMesh(BottleShape shape);

}  // namespace game
