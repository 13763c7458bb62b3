#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/core/GunNames.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GunViewer;
struct GunSpecs;

// The gun panel's face: the shown gun's model, name and ratings, its category tab and pick buttons, and the
// buttons that fit what the save says of it (select an owned gun, buy or watch videos for one that is not,
// upgrade the tracks of an owned one). It only shows; the controller decides which gun.
class GunSelectionView : public engine::Component {
public:
    // One rated value: a bar that fills to the percentage and the figure beside it.
    struct Rating {
        engine::Image* fill = nullptr;
        engine::Text* value = nullptr;
    };

    // The shown gun's turning model.
    GunViewer* viewer = nullptr;
    engine::Text* gunName = nullptr;
    engine::Text* modelName = nullptr;
    Rating aim;
    Rating range;
    Rating damage;
    engine::Text* magazine = nullptr;
    // Damage, range and magazine, in UpgradeTrack order.
    std::array<engine::Button*, 3> upgradeBtns{};
    engine::Button* SelectGunBtn = nullptr;
    engine::GameObject* GunNextbtn = nullptr;
    engine::Button* BuyGunBtn = nullptr;
    engine::Text* buyPrice = nullptr;
    engine::GameObject* coin_icon_obj = nullptr;
    engine::Text* UnlockGun_on_level_txt = nullptr;
    engine::GameObject* rewardedBtn = nullptr;
    engine::GameObject* rewardedCircle = nullptr;
    engine::Text* reward_counter_text = nullptr;
    engine::GameObject* NotEnoughCoin = nullptr;
    // By GunCategory value.
    std::array<engine::Button*, Count<GunCategory>> gunCatPickers{};
    std::array<engine::GameObject*, Count<GunCategory>> gunbtnTabs{};
    // By gun number.
    std::array<engine::Button*, Count<GunNames>> gunPickBtns{};

    // Shows `gun`, with `selected` the gun the next level hands over.
    void Show(GunNames gun, GunNames selected);
    // Shows the pick buttons of one category and makes its tab the one that cannot be pressed.
    void ShowCategory(GunCategory category);

    // A rating as a percentage, raised in proportion as the track's value rises above its first level, so an
    // upgrade shows in the bar.
    static float RatingOf(float percent, float value, float firstValue);

private:
    void ShowModel(GunNames gun);
    void ShowRatings(const GunSpecs& specs);
    void ShowOwnership(GunNames gun, bool selected);
    void ShowVideoCounter(GunNames gun);
};

}  // namespace game
