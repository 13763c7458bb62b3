#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The score board of a match's end and pause panels: both avatars, both names
// and both match totals, read each time the panel shows.
class MatchBoard : public engine::Component {
public:
    engine::Text* playerName = nullptr;
    engine::Text* rivalName = nullptr;
    engine::Text* playerTotal = nullptr;
    engine::Text* rivalTotal = nullptr;
    engine::Image* playerAvatar = nullptr;
    engine::Image* rivalAvatar = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace game
