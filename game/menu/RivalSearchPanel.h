#pragma once

namespace engine {
class GameObject;
}

namespace game {

class AiAvatarSelect;

// The rival search shown once a difficulty is paid for; it has no way back, since the match follows by itself.
AiAvatarSelect* BuildRivalSearchPanel(engine::GameObject& parent);

}  // namespace game
