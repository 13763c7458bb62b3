/*
 * Builds a message bar near the bottom of the canvas and shows it on request. Build leaves it
 * hidden with an AutoHide beside it, and Show sets the text, then switches the object off and on
 * to restart that timer.
 */
#include "game/menu/MenuNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiKit.h"
#include "game/effects/AutoHide.h"

namespace game {

MenuNotice* MenuNotice::Build(engine::GameObject& canvas) {
    engine::GameObject* root = ui::AddPlaced(canvas, "MenuNotice", {0.5f, 0.0f}, {0.0f, 228.0f}, {1100.0f, 88.0f});
    // Not a raycast target, so the bar does not block presses on what it covers.
    ui::AddImage(*root, engine::Color::FromBytes(20, 24, 38, 230))->SetRaycastTarget(false);
    auto* notice = root->AddComponent<MenuNotice>();
    root->AddComponent<AutoHide>()->delay = MenuNotice::kSeconds;
    notice->message =
        ui::AddText(*ui::AddStretched(*root, "Message", 12.0f), "", 36.0f, engine::Color::FromBytes(236, 230, 214));
    // Hidden only after its components and message are in place; Show needs the message pointer
    // set.
    root->SetActive(false);
    return notice;
}

void MenuNotice::Show(std::string text) {
    message->SetText(std::move(text));
    // Shown afresh, so a message put up while another is showing gets its full time.
    Owner().SetActive(false);
    Owner().SetActive(true);
}

}  // namespace game
