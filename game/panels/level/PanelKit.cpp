/*
 * Draws the level panels' cards, titles, icons and buttons out of plain coloured images. Rounded
 * shapes all go through FillRounded, which puts them together from bands and corner sprites made
 * by AddPart; AddCard and AddButton stack several such shapes for depth. A panel calls SetUpRoot
 * first, then AddMainCard, which hands its card to the root's pop-in, and then adds its contents
 * to that card. Decorative images ignore clicks, so a press reaches the one clear image that spans
 * the whole card or button.
 */
#include "game/panels/level/PanelKit.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiKit.h"
#include "game/panels/level/ButtonFeel.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/PanelPopIn.h"

namespace game::panel {

namespace {

using engine::Color;
using engine::Vector2;

// The face of a card is inset by the border width and its radius shrinks by the same amount, 28 to
// 24, which keeps the rim equally wide round the corners.
constexpr float kCardRadius = 28.0f;
constexpr float kBorderWidth = 4.0f;
constexpr float kShadowDrop = 10.0f;
constexpr float kButtonRadius = 22.0f;
// The darker lip under a button's face that makes it look pressable.
constexpr float kButtonLip = 7.0f;
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kTitleOutline{0.05f, 0.03f, 0.0f, 0.9f};

// Each Tone has its case; white is left for a value outside the enum. Without a default label, a
// compiler can warn when a new Tone is not handled.
Color ToneColor(Tone tone) {
    switch (tone) {
        case Tone::Go:
            return Color::FromBytes(52, 178, 74);
        case Tone::Neutral:
            return Color::FromBytes(44, 118, 222);
        case Tone::Back:
            return Color::FromBytes(206, 58, 52);
        case Tone::Quiet:
            return Color::FromBytes(92, 100, 118);
        case Tone::Video:
            return Color::FromBytes(240, 150, 24);
    }
    return Color::White();
}

// Alpha is left alone, so a darker shade stays as opaque as the colour it came from.
Color Darker(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// Anchors are fractions of the parent and offsets are units from them. Where both anchors are the
// same point, the offsets alone give a fixed size: {0, -r} to {r, 0} at the top left anchor is a
// square of side r in that corner.
engine::Image* AddPart(engine::GameObject& node, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 offsetMin, Vector2 offsetMax, Color color, std::string_view sprite = {}) {
    engine::GameObject* part = ui::AddNode(node, name);
    engine::RectTransform& rect = engine::RectTransform::Of(*part);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    engine::Image* image = ui::AddImage(*part, color, sprite);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

// Call it once for each root, before AddMainCard; a second call would add another pop-in, group
// and caller. The pop-in's card is not set here, since it does not exist yet.
LevelManagerCaller* SetUpRoot(engine::GameObject& root) {
    engine::RectTransform::Of(root).Stretch();
    auto* popIn = root.AddComponent<PanelPopIn>();
    popIn->group = root.AddComponent<engine::CanvasGroup>();
    return root.AddComponent<LevelManagerCaller>();
}

// Unlike the decorative parts, the veil's image keeps taking clicks. Add it before the card, so
// that the card is drawn over it.
engine::GameObject* AddBackdrop(engine::GameObject& root, float alpha) {
    engine::GameObject* veil = ui::AddStretched(root, "Backdrop");
    ui::AddImage(*veil, {0.0f, 0.01f, 0.03f, alpha});
    return veil;
}

// On a root without a pop-in the card is still built and simply appears without the animation.
engine::GameObject* AddMainCard(engine::GameObject& root, Vector2 size, Vector2 position, const engine::Rect* hole) {
    engine::GameObject* card = AddCard(root, "Card", position, size, kCardFill, kCardBorder, hole);
    if (auto* popIn = root.GetComponent<PanelPopIn>()) {
        popIn->card = card;
    }
    return card;
}

// The pieces meet but do not overlap, because most colours here are translucent and an overlap
// would show as a darker strip. The radius must be no more than half the node's smaller side.
void FillRounded(engine::GameObject& node, Color color, float r, const engine::Rect* hole) {
    if (hole == nullptr) {
        AddPart(node, "Middle", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, r}, {0.0f, -r}, color);
    } else {
        // The middle band in four pieces round the hole, which is measured from the node's centre.
        const Vector2 centre{0.5f, 0.5f};
        // Anchoring at the middle lets the hole's numbers serve directly as offsets. For a 720 by
        // 340 node with radius 22 and a hole from (-30, -80) to (330, 130), the pieces cover y
        // -148 to -80 below, 130 to 148 above, and x -360 to -30 and 330 to 360 beside it.
        AddPart(node, "BelowHole", {0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, r}, {0.0f, hole->y}, color);
        AddPart(node, "AboveHole", {0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, hole->YMax()}, {0.0f, -r}, color);
        AddPart(node, "LeftOfHole", {0.0f, 0.5f}, centre, {0.0f, hole->y}, {hole->x, hole->YMax()}, color);
        AddPart(node, "RightOfHole", centre, {1.0f, 0.5f}, {hole->XMax(), hole->y}, {0.0f, hole->YMax()}, color);
    }
    // These bands stop one radius short of both sides, leaving a square at each corner for the
    // quarter disc sprites.
    AddPart(node, "Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {r, -r}, {-r, 0.0f}, color);
    AddPart(node, "Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {r, 0.0f}, {-r, r}, color);
    AddPart(node, "CornerTL", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -r}, {r, 0.0f}, color, "corner_tl");
    AddPart(node, "CornerTR", {1.0f, 1.0f}, {1.0f, 1.0f}, {-r, -r}, {0.0f, 0.0f}, color, "corner_tr");
    AddPart(node, "CornerBL", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {r, r}, color, "corner_bl");
    AddPart(node, "CornerBR", {1.0f, 0.0f}, {1.0f, 0.0f}, {-r, 0.0f}, {0.0f, r}, color, "corner_br");
}

// Stacks shadow, border and face in that order, each a full shape rather than a ring, so a
// translucent fill lets a little of the border through. Border and face share the card's centre
// and can use the hole as given.
engine::GameObject* AddCard(engine::GameObject& parent, std::string name, Vector2 position, Vector2 size, Color fill,
                            Color border, const engine::Rect* hole) {
    engine::GameObject* card = ui::AddPlaced(parent, std::move(name), {0.5f, 0.5f}, position, size);
    // A card takes the clicks that land on it, so nothing behind it is pressed by mistake.
    ui::AddImage(*card, Color::Clear());
    engine::GameObject* shadow = ui::AddStretched(*card, "Shadow");
    engine::RectTransform::Of(*shadow).SetAnchoredPosition({0.0f, -kShadowDrop});
    // The shadow's hole moves up with it, so the hole stays where the card's is.
    std::optional<engine::Rect> shadowHole;
    if (hole != nullptr) {
        // The shadow's centre is 10 units lower than the card's, so a hole at y -90 has to be
        // given as -80 to end up in the same place.
        shadowHole = engine::Rect{hole->x, hole->y + kShadowDrop, hole->width, hole->height};
    }
    // FillRounded only reads the hole during the call, so a pointer to this local is enough.
    FillRounded(*shadow, {0.0f, 0.0f, 0.0f, 0.35f}, kCardRadius, shadowHole ? &*shadowHole : nullptr);
    engine::GameObject* rim = ui::AddStretched(*card, "Border");
    FillRounded(*rim, border, kCardRadius, hole);
    engine::GameObject* face = ui::AddStretched(*card, "Face", kBorderWidth);
    FillRounded(*face, fill, kCardRadius - kBorderWidth, hole);
    return card;
}

engine::Text* AddLabel(engine::GameObject& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                       float fontSize, Color color, bool bold, engine::TextAnchor alignment) {
    engine::GameObject* node = ui::AddPlaced(parent, std::move(name), {0.5f, 0.5f}, position, size);
    return ui::AddText(*node, std::move(text), fontSize, color, alignment, bold);
}

// Returns the face text, whose sibling named "Shadow" holds the same words. The box is 1.4 times
// as tall as the font, so a size of 88 takes 123.2 units.
engine::Text* AddTitle(engine::GameObject& parent, std::string text, Vector2 position, float width, float fontSize,
                       Color color) {
    const Vector2 size{width, fontSize * 1.4f};
    engine::GameObject* title = ui::AddPlaced(parent, "Title", {0.5f, 0.5f}, position, size);
    // The shadow takes a copy of the text and must come first, because the next line moves the
    // string away.
    engine::Text* shadow = AddLabel(*title, "Shadow", text, {3.0f, -5.0f}, size, fontSize, kShadow);
    engine::Text* face = AddLabel(*title, "Text", std::move(text), {0.0f, 0.0f}, size, fontSize, color);
    // Both lines get the same box and the same limits, so a long title shrinks equally in both and
    // the shadow stays under its letters.
    for (engine::Text* line : {shadow, face}) {
        line->SetBestFit(true, fontSize * 0.5f, fontSize);
    }
    // An edge as well as the shadow, for a title that stands over the game rather than on its card.
    face->SetOutline(kTitleOutline, fontSize * 0.04f);
    return face;
}

// Expects the text that AddTitle returned: it finds the shadow by name under the text's parent, so
// renaming that node would leave the old words showing behind the new. Without a shadow only the
// given text changes.
void SetTitleText(engine::Text& title, const std::string& text) {
    title.SetText(text);
    if (engine::GameObject* shadow = title.Owner().Parent()->Find("Shadow")) {
        if (auto* label = shadow->GetComponent<engine::Text>()) {
            label->SetText(text);
        }
    }
}

engine::Image* AddIcon(engine::GameObject& parent, std::string name, std::string_view icon, Vector2 position,
                       float size, Color tint) {
    engine::GameObject* node = ui::AddPlaced(parent, std::move(name), {0.5f, 0.5f}, position, {size, size});
    engine::Image* image = ui::AddImage(*node, tint, icon);
    // The box is square, so an icon of another shape is fitted inside it rather than stretched.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// The face is shorter than the button by the lip, and icon, margins and font all scale with what
// is left. A button 108 tall has a face of 101, an icon of about 62.6 that starts 35.4 from the
// left, and a label that starts at about 98 in a font of up to 44.4.
engine::Button* AddButton(engine::GameObject& parent, std::string name, Vector2 position, Vector2 size, Tone tone,
                          std::string label, std::string_view icon) {
    engine::GameObject* node = ui::AddPlaced(parent, std::move(name), {0.5f, 0.5f}, position, size);
    // The whole rectangle takes the press; the drawing is in the parts below.
    ui::AddImage(*node, Color::Clear());
    const Color face = ToneColor(tone);
    engine::GameObject* lip = ui::AddStretched(*node, "Lip");
    FillRounded(*lip, Darker(face, 0.6f), kButtonRadius);
    engine::GameObject* top = ui::AddStretched(*node, "Face");
    // Raising only the bottom edge uncovers 7 units of the darker shape below, which forms the
    // lip.
    engine::RectTransform::Of(*top).SetOffsetMin({0.0f, kButtonLip});
    FillRounded(*top, face, kButtonRadius);
    // A faint strip from 22 to 5 units below the top edge, kept off the rounded corners by the
    // same radius at each end.
    AddPart(*top, "Shine", {0.0f, 1.0f}, {1.0f, 1.0f}, {kButtonRadius, -kButtonRadius}, {-kButtonRadius, -5.0f},
            {1.0f, 1.0f, 1.0f, 0.14f});

    const float height = size.y - kButtonLip;
    engine::GameObject* text = ui::AddStretched(*top, "Label");
    if (!icon.empty()) {
        const float iconSize = height * 0.62f;
        engine::GameObject* mark =
            ui::AddPlaced(*top, "Icon", {0.0f, 0.5f}, {height * 0.35f + iconSize * 0.5f, 0.0f}, {iconSize, iconSize});
        ui::AddImage(*mark, Color::White(), icon)->SetRaycastTarget(false);
        engine::RectTransform::Of(*text).SetOffsetMin({height * 0.35f + iconSize, 0.0f});
        // As much room on the right as the icon has on its left, or a long label runs into the edge.
        engine::RectTransform::Of(*text).SetOffsetMax({-height * 0.35f, 0.0f});
    }
    auto* caption =
        ui::AddText(*text, std::move(label), height * 0.44f, Color::White(), engine::TextAnchor::MiddleCenter, true);
    // With wrapping off, a long label stays on one line and shrinks towards 16 instead of breaking
    // in two.
    caption->SetWrap(false);
    caption->SetBestFit(true, 16.0f, height * 0.44f);
    auto* button = node->AddComponent<engine::Button>();
    node->AddComponent<ButtonFeel>()->group = AddGroup(*node);
    return button;
}

// Reuses a group the object already has, so calling it again is harmless; for a button from
// AddButton it returns the group that ButtonFeel already works with.
engine::CanvasGroup* AddGroup(engine::GameObject& object) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : object.AddComponent<engine::CanvasGroup>();
}

}  // namespace game::panel
