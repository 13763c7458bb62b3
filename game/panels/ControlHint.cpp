/*
 * Builds the hidden tip bubble by stacking a rim, a slightly smaller face and a wrapped label,
 * then turns off ray hits on the whole stack. The caller gets the root object and activates it
 * when the tip is due.
 */
#include "game/panels/ControlHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/UiKit.h"
#include "game/panels/level/PanelKit.h"

namespace game {
namespace {

constexpr engine::Color kHintRim{1.0f, 0.8f, 0.22f, 0.95f};
constexpr engine::Color kHintFace{0.06f, 0.08f, 0.13f, 0.88f};
constexpr float kHintRadius = 22.0f;
constexpr float kHintRimWidth = 4.0f;
constexpr float kHintPadding = 18.0f;

// Covers the node's whole subtree, so it has to run after the last part is added; a graphic added
// later would keep its own setting.
void TakeNoRays(engine::GameObject& node) {
    for (auto* graphic : node.GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
}

}  // namespace

engine::GameObject* AddControlHint(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size, const std::string& text) {
    engine::GameObject* hint = ui::AddPlaced(parent, std::move(name), anchor, position, size);
    panel::FillRounded(*ui::AddStretched(*hint, "Rim"), kHintRim, kHintRadius);
    // Inset by the rim's 4 units, with the corner radius cut by the same amount (22 - 4 = 18), so
    // the rim keeps an even width round the corners.
    panel::FillRounded(*ui::AddStretched(*hint, "Face", kHintRimWidth), kHintFace, kHintRadius - kHintRimWidth);
    engine::Text* label = ui::AddText(*ui::AddStretched(*hint, "Text", kHintPadding), text, 28.0f,
                                      engine::Color::White(), engine::TextAnchor::MiddleCenter, true);
    label->SetWrap(true);
    label->SetBestFit(true, 18.0f, 28.0f);
    TakeNoRays(*hint);
    hint->SetActive(false);
    return hint;
}

}  // namespace game
