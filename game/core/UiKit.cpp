/*
 * Builds the pieces of a screen in two kinds of step: some functions create a child object with a
 * rect and lay it out, others add a canvas, image or text to an object that exists already.
 * AddStretched and AddPlaced both go through AddNode, so they differ only in how they set the
 * rect.
 */
#include "game/core/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

namespace game::ui {

engine::Canvas* AddCanvas(engine::GameObject& object, int sortOrder) {
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->SetSortOrder(sortOrder);
    engine::RectTransform::Of(object).Stretch();
    return canvas;
}

engine::GameObject* AddNode(engine::GameObject& parent, std::string name) {
    engine::GameObject* node = engine::GameObject::Create(std::move(name), &parent);
    // The result is dropped; the call is there so that the node has a RectTransform before it is
    // placed.
    engine::RectTransform::Of(*node);
    return node;
}

engine::GameObject* AddStretched(engine::GameObject& parent, std::string name, float inset) {
    engine::GameObject* node = AddNode(parent, std::move(name));
    engine::RectTransform& rect = engine::RectTransform::Of(*node);
    rect.Stretch();
    // The far corner takes the negative inset to move inwards too: inset 10 in a 200×100 parent
    // leaves 180×80.
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    return node;
}

engine::GameObject* AddPlaced(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* node = AddNode(parent, std::move(name));
    engine::RectTransform::Of(*node).Place(anchor, position, size);
    return node;
}

engine::Image* AddImage(engine::GameObject& object, engine::Color color, std::string_view sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    // With no sprite name the registry is not asked and the image keeps just its colour.
    if (!sprite.empty()) {
        image->SetSprite(engine::SpriteRegistry::Find(sprite));
    }
    return image;
}

engine::Text* AddText(engine::GameObject& object, std::string text, float fontSize, engine::Color color,
                      engine::TextAnchor alignment, bool bold) {
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetBold(bold);
    // Labels take no part in raycasts, so a press on a button's caption reaches the button behind
    // it.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace game::ui
