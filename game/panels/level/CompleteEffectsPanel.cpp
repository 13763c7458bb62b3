/*
 * Fills the overlay with confetti and sparkle images and hands them to a ConfettiBurst, which
 * places and animates them. The images are all created at the centre, since the burst picks their
 * positions when it runs. The LevelManagerCaller on the same root is what the burst uses to close
 * the overlay.
 */
#include "game/panels/level/CompleteEffectsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/GameData.h"
#include "game/core/UiKit.h"
#include "game/panels/level/ConfettiBurst.h"
#include "game/panels/level/LevelManagerCaller.h"

namespace game {

void BuildCompleteEffectsPanel(engine::GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<LevelManagerCaller>();
    auto* burst = root.AddComponent<ConfettiBurst>();
    const ConfettiTuning& tuning = GameData::Current().effects.confetti;
    // Without colours there is no confetti to show.
    const int pieces = tuning.colours.empty() ? 0 : tuning.pieces;
    // Zero only when there are no pieces, so the remainder by it in the loop is never taken with
    // zero.
    const int colours = static_cast<int>(tuning.colours.size());
    for (int i = 0; i < pieces; ++i) {
        // With dotEvery at 3, pieces 0, 3 and 6 are discs and the rest strips. The setting must
        // not be zero while there are pieces.
        const bool dot = i % tuning.dotEvery == 0;
        const engine::Vector2 size = dot ? tuning.dotSize : tuning.stripSize;
        engine::GameObject* piece = ui::AddPlaced(root, "Confetti", {0.5f, 0.5f}, {}, size);
        engine::Image* image =
            ui::AddImage(*piece, tuning.colours[static_cast<std::size_t>(i % colours)], dot ? "disc" : "");
        // Pieces must not catch touches meant for what lies beneath.
        image->SetRaycastTarget(false);
        burst->confetti.push_back(image);
    }
    for (int i = 0; i < tuning.sparkles; ++i) {
        // Sizes repeat in fours: a base of 20 with a step of 5 gives 20, 25, 30, 35, then 20
        // again.
        const float size = tuning.sparkleSize + tuning.sparkleSizeStep * static_cast<float>(i % 4);
        engine::GameObject* sparkle = ui::AddPlaced(root, "Sparkle", {0.5f, 0.5f}, {}, {size, size});
        engine::Image* image = ui::AddImage(*sparkle, tuning.sparkleColour, "star");
        image->SetRaycastTarget(false);
        burst->sparkles.push_back(image);
    }
}

}  // namespace game
