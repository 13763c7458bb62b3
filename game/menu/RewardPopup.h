#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The card that tells the player what a claim has just paid, over the panel it was claimed in, until GREAT! is
// pressed. It waits hidden on its own object.
class RewardPopup : public engine::Component {
public:
    // Builds the hidden pop-up over the whole of `parent`.
    static RewardPopup* Build(engine::GameObject& parent);

    void Show(const std::string& statement, std::string_view icon);
    void Hide();

private:
    engine::Text* statement_ = nullptr;
    engine::Image* icon_ = nullptr;
};

}  // namespace game
