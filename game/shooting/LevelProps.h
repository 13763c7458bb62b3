#pragma once

#include <optional>

#include "engine/core/Template.h"
#include "game/catalogue/PropPlan.h"

namespace engine {
class GameObject;
}

namespace game {

// The level's water under `root`, swelling as its plan says.
engine::GameObject* BuildWater(const WaterPlan& plan, engine::GameObject* root);
// A prop under `root` with the targets it carries, afloat on `water`, turning or launching bombs as its plan says.
engine::GameObject* BuildLevelProp(const PropPlan& plan, const std::optional<WaterPlan>& water,
                                   engine::GameObject* root);
// A launcher's bomb: an explosive the player may shoot in the air, bursting harmlessly where it lands, on
// whatever it strikes or at `floorHeight`.
engine::Template BombTemplate(float floorHeight);

}  // namespace game
