#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The gun panel's picture of the selected gun: its name, silhouette and ratings.
class GunSelectionView : public engine::Component {
public:
    engine::Text* gunName = nullptr;
    engine::Text* gunModel = nullptr;
    engine::Text* ratings = nullptr;
    engine::Image* silhouette = nullptr;

    void Refresh();
};

}  // namespace game
