#include "game/shooting/TargetBehaviorDerivedBottle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/InstanceOf.h"
#include "game/shooting/LevelControl.h"

namespace game {

void TargetBehaviorDerivedBottle::Die(const std::string& tag) {
    if (isDead) {
        return;
    }
    isDead = true;
    // Shards come from where the bottle stood: a blast kill leaves the last bullet hole on the explosive.
    if (breakableBottle) {
        engine::GameObject* shards = breakableBottle.Instantiate(nullptr);
        shards->GetTransform().SetPosition(GetTransform().Position());
    }
    if (LevelControl* level = InstanceOf<LevelControl>()) {
        level->RemoveGameTarget(&Owner());
    }
    engine::Log::Info("death " + Owner().Name());
    TargetBehaviorBase::Die(tag);
    engine::Destroy(&Owner());
}

}  // namespace game
