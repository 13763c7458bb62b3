#include "game/panels/level/CompleteEffectsPanel.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/core/UiKit.h"
#include "game/panels/level/ConfettiBurst.h"

namespace game {

namespace {

constexpr int kConfetti = 70;
constexpr int kSparkles = 14;
const engine::Color kColours[] = {engine::Color::FromBytes(255, 80, 90),   engine::Color::FromBytes(255, 200, 40),
                                  engine::Color::FromBytes(80, 200, 255),  engine::Color::FromBytes(110, 230, 120),
                                  engine::Color::FromBytes(200, 110, 255), engine::Color::White()};

}  // namespace

void BuildCompleteEffectsPanel(engine::GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    root.AddComponent<LevelManagerCaller>();
    auto* burst = root.AddComponent<ConfettiBurst>();
    constexpr int colours = static_cast<int>(std::size(kColours));
    for (int i = 0; i < kConfetti; ++i) {
        const bool dot = i % 4 == 0;
        const engine::Vector2 size = dot ? engine::Vector2{18.0f, 18.0f} : engine::Vector2{14.0f, 26.0f};
        engine::GameObject* piece = ui::AddPlaced(root, "Confetti", {0.5f, 0.5f}, {}, size);
        engine::Image* image = ui::AddImage(*piece, kColours[i % colours], dot ? "disc" : "");
        image->SetRaycastTarget(false);
        burst->confetti.push_back(image);
    }
    for (int i = 0; i < kSparkles; ++i) {
        const float size = 40.0f + 12.0f * static_cast<float>(i % 4);
        engine::GameObject* sparkle = ui::AddPlaced(root, "Sparkle", {0.5f, 0.5f}, {}, {size, size});
        engine::Image* image = ui::AddImage(*sparkle, {1.0f, 0.95f, 0.7f, 0.95f}, "star");
        image->SetRaycastTarget(false);
        burst->sparkles.push_back(image);
    }
}

}  // namespace game
