#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/services/GameService.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The game service's sign-in panel, placed over the menu: the player's name, the sign-in button while signed out,
// the error of a sign-in that failed, and once signed in the leaderboard score and the achievements button. The
// leaderboard has no screen here, so its score is shown instead of a button.
class GooglePlayPanelScript : public engine::Component {
public:
    engine::GameObject* SignInBtn = nullptr;
    engine::GameObject* AchievementBtn = nullptr;
    engine::Text* signInError = nullptr;
    engine::Text* playerNameLabel = nullptr;
    engine::Text* statusLabel = nullptr;
    engine::GameObject* mainCard = nullptr;
    engine::GameObject* achievementsCard = nullptr;

    void GPGSignIN();
    void ShowAchievements();
    // Shows the service's achievements in the panel's own list, over its card.
    void OpenAchievements(const std::vector<engine::AchievementState>& states);
    // Closes the achievements list if it is open; false when it was not.
    bool CloseAchievements();
    void GooglePlaySetup(bool success);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

// The template's builder.
void BuildGooglePlayPanel(engine::GameObject& root);

}  // namespace game
