#include "game/menu/GunSelectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/GunSelectionView.h"
#include "game/menu/GunViewer.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

namespace {

constexpr engine::Color kStageFill{0.12f, 0.16f, 0.26f, 1.0f};

}  // namespace

engine::GameObject* BuildGunSelectionPanel(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* root = ui::AddNode(canvas, "GunSelection");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    engine::GameObject* card = menupanel::AddPanelCard(*root, caller, Caption(TextId::MenuGunTitle),
                                                       &MainMenuControlCaller::OnClickBackGunSelectionPanel);
    auto* view = root->AddComponent<GunSelectionView>();
    engine::GameObject* stage = panel::AddCard(*card, "GunStage", {0.0f, 60.0f}, {900.0f, 380.0f}, kStageFill);
    view->viewer = BuildGunViewer(*stage);
    view->viewer->weaponsUIView = panel::AddGroup(*card);
    view->gunName = panel::AddLabel(*card, "GunName", "", {0.0f, -180.0f}, {900.0f, 80.0f}, 64.0f, panel::kTitle);
    view->gunModel =
        panel::AddLabel(*card, "GunModel", "", {0.0f, -240.0f}, {900.0f, 50.0f}, 34.0f, panel::kMuted, false);
    view->ratings = panel::AddLabel(*card, "GunRatings", "", {0.0f, -290.0f}, {900.0f, 50.0f}, 32.0f, panel::kText);
    panel::AddLabel(*card, "GunNote", Caption(TextId::MenuGunNote), {0.0f, -350.0f}, {760.0f, 44.0f}, 26.0f,
                    panel::kMuted, false);
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::GunNext, "BtnNext", menupanel::kCardForwardPosition,
                            menupanel::kCardButtonSize, panel::Tone::Go, Caption(TextId::MenuNext), "arrow");
    // Over the card, so it stays in reach while the card is faded away.
    engine::Button* toggle =
        panel::AddButton(*root, "BtnWeaponsView", {}, {96.0f, 96.0f}, panel::Tone::Quiet, "", "crosshair");
    toggle->onClick.Add(view->viewer, &GunViewer::weaponsUIViewToggle);
    view->viewer->weaponsUIToggleBtn = &engine::RectTransform::Of(toggle->Owner());
    control.gunView = view;
    return root;
}

}  // namespace game
