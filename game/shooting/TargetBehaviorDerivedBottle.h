#pragma once

#include <string>

#include "engine/core/Template.h"
#include "game/shooting/TargetBehaviorBase.h"

namespace game {

// A glass bottle: it shatters once, leaving shards, and is gone for the rest of the level.
class TargetBehaviorDerivedBottle : public TargetBehaviorBase {
public:
    // The level set-up swaps it for a random bottle model when set.
    bool replaceDefaultBottle = true;
    // The shattered bottle left where it stood.
    engine::Template breakableBottle;

    void Die(const std::string& tag) override;
};

}  // namespace game
