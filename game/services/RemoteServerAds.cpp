#include "game/services/RemoteServerAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include "game/core/RunSingleton.h"

namespace game {

void RemoteServerAds::Awake() { TakeRunSingleton(*this, instance); }

}  // namespace game
