#include "game/shooting/TargetBehaviorBonusProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/InstanceOf.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/ShatterBurst.h"

namespace game {

void TargetBehaviorBonusProps::Die(const std::string& tag) {
    if (isDead) {
        return;
    }
    isDead = true;
    const BonusTargets* bonus = Owner().GetComponentInChildren<BonusTargets>(true);
    if (bonus != nullptr && bonus->brokenPieces) {
        engine::GameObject* pieces = bonus->brokenPieces.Instantiate(nullptr);
        pieces->GetTransform().SetPosition(GetTransform().Position());
        // The pieces burst on their first frame, so the prop's own colour is in place before they do.
        if (ShatterBurst* burst = pieces->GetComponentInChildren<ShatterBurst>(true)) {
            burst->color = bonus->color;
        }
    }
    if (LevelControl* level = InstanceOf<LevelControl>()) {
        level->RemoveGameTarget(&Owner());
    }
    TargetBehaviorBase::Die(tag);
    engine::Destroy(&Owner());
}

}  // namespace game
