#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace game {

// The shapes of the bottles on the range, turned from their profiles.
enum class BottleProfile { Wine, Beer, Flask };

std::shared_ptr<const engine::Mesh> BottleMesh(BottleProfile shape);

}  // namespace game
