#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The avatar panel of a first visit to the matches: the name field, the avatars Avatar1 … Avatar8 and CONFIRM
// (button AvatarConfirm), which keeps both; an empty name plays as a guest.
engine::GameObject* BuildAvatarPanel(engine::GameObject& parent);

}  // namespace game
