#include "game/services/RemoteServerAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

void RemoteServerAds::Awake() {
    if (RemoteServerAds* live = instance->Get(); live != nullptr && live != this) {
        engine::Destroy(&Owner());
        return;
    }
    instance = engine::Ref<RemoteServerAds>(this);
    engine::DontDestroyOnLoad(&Owner());
}

}  // namespace game
