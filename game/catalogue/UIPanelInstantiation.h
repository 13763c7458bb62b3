#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/PanelTypes.h"

namespace engine {
class GameObject;
}

namespace game {

// Places one panel template from the catalogue under its own object, so a
// scene can hold an empty slot for a panel and build it only when needed.
class UIPanelInstantiation : public engine::Component {
public:
    UIPanelInstantiation();

    UIPanelPrefab uIPanelPrefabTyp = UIPanelPrefab::noUI;
    engine::Template UI_PanelPrefab;
    engine::Ref<engine::GameObject> instUIPanel;

    // The catalogue template for uIPanelPrefabTyp; the three level-end panels have match variants while a match
    // is being played. noUI and values the enumeration does not name give an empty template.
    engine::Template GetUIPrefabPanel() const;
    // Builds the panel as this object's first child, once: a live copy is kept rather than doubled.
    void InstantiatePanel();
    void DestroyPanel(float delay);

protected:
    // A container shown for the first time gets its panel on the next frame.
    void OnEnable() override;
};

}  // namespace game
