#pragma once

#include <string>

#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game {

// Sits on a child of a bonus prop: what the prop bursts into and the colour of the burst's particles.
class BonusTargets : public engine::Component {
public:
    engine::Template brokenPieces;
    engine::Color color = engine::Color::White();
};

// A coin, star, piggy bank, gift box, coin pouch or fruit: it bursts into coloured pieces once and is gone.
class TargetBehaviorBonusProps : public TargetBehaviorBase {
public:
    void Die(const std::string& tag) override;
};

}  // namespace game
