#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

namespace game {

// The avatar panel a player meets on the first visit to the matches: a name
// typed on the keyboard and one of the avatars, both kept in the save.
class PlayerAvatarMP : public engine::Component {
public:
    static constexpr int kNameLimit = 16;

    engine::Image* playerAvatar = nullptr;
    engine::InputField* playerName = nullptr;
    // The avatar buttons' frames, lit on the chosen one.
    std::vector<engine::Image*> avatarFrames;

    void SelectPlayerAvatar(int picIndex);
    void SavePlayerNameAndAvatar();

    // A player who gives no name plays as "Guest " and four digits.
    static std::string GuestName();
    // The name as it is kept: no spaces round it, at most kNameLimit characters; empty gives a guest name.
    static std::string CleanName(const std::string& typed);
    // The stored name, or a guest name where none was ever given.
    static std::string StoredPlayerName();

protected:
    void OnEnable() override;

private:
    void ShowChoice(int picIndex);
};

}  // namespace game
