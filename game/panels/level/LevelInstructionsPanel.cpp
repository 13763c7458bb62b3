/*
 * Builds the panel shown before a level starts: a title, a list of mission rows, a picture for
 * levels with hostages and the play button. Every kind of row is created at once, and the rows and
 * most of their number texts go into LevelManagerReferences, so that those which do not apply can
 * be switched off. Two values are not known while building and are handled by callbacks: the title
 * is fetched in OnStart, and the endless row appears through OnInfiniteTargetMode.
 */
#include "game/panels/level/LevelInstructionsPanel.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/UiKit.h"
#include "game/level/LevelManager.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/StackLayout.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;

constexpr float kRowHeight = 74.0f;

// Pairs the object to switch on or off with the text that takes the number, so the builder can
// hand both to the references.
struct InfoRow {
    engine::GameObject* row;
    engine::Text* value;
};

// One line of the mission: an icon, what it is about and, at the right, its number.
InfoRow AddInfoRow(engine::GameObject& list, std::string name, std::string_view icon, std::string caption,
                   Color valueColor = panel::kTitle) {
    engine::GameObject* row = ui::AddNode(list, std::move(name));
    engine::RectTransform& rect = engine::RectTransform::Of(*row);
    // The anchors span the full width of the list, so a size delta of 0 in x means as wide as the
    // list, while the height stays fixed at kRowHeight.
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, kRowHeight});
    panel::FillRounded(*row, panel::kInset, 18.0f);
    engine::GameObject* mark = ui::AddPlaced(*row, "Icon", {0.0f, 0.5f}, {48.0f, 0.0f}, {54.0f, 54.0f});
    ui::AddImage(*mark, Color::White(), icon)->SetRaycastTarget(false);
    engine::GameObject* label = ui::AddStretched(*row, "Caption");
    // The icon is centred at 48 and 54 wide, so it ends at 75 and the caption starts 17 further
    // on. Caption and value both stretch over the row and stay apart through their left and right
    // alignment; a very long caption would run into the number.
    engine::RectTransform::Of(*label).SetOffsetMin({92.0f, 0.0f});
    ui::AddText(*label, std::move(caption), 32.0f, panel::kText, TextAnchor::MiddleLeft, true);
    engine::GameObject* number = ui::AddStretched(*row, "Value");
    engine::RectTransform::Of(*number).SetOffsetMax({-28.0f, 0.0f});
    auto* value = ui::AddText(*number, "", 44.0f, valueColor, TextAnchor::MiddleRight, true);
    return {row, value};
}

// The picture of who must not be hit, beside the list when the level has hostages.
engine::GameObject* AddHostageView(engine::GameObject& area) {
    engine::GameObject* view = ui::AddNode(area, "HostageView");
    engine::RectTransform& rect = engine::RectTransform::Of(*view);
    // Takes the right 31 percent of the area at full height. With zero offsets the size follows
    // the anchors exactly: 940 wide gives about 291, enough for the label of 260.
    rect.SetAnchors({0.69f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    panel::FillRounded(*view, {0.35f, 0.05f, 0.06f, 0.55f}, 22.0f);
    panel::AddIcon(*view, "Hostage", "hostage", {0.0f, 30.0f}, 170.0f);
    panel::AddLabel(*view, "Spare", Caption(TextId::InstructionsSpare), {0.0f, -100.0f}, {260.0f, 50.0f}, 34.0f,
                    panel::kDanger);
    return view;
}

}  // namespace

void BuildLevelInstructionsPanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    auto* refs = root.AddComponent<LevelManagerReferences>();
    refs->gPanel = GamePanels::LevelInstructions;
    panel::AddBackdrop(root);
    engine::GameObject* card = panel::AddMainCard(root, {1080.0f, 760.0f});

    panel::AddLabel(*card, "Mission", Caption(TextId::InstructionsMission), {0.0f, 320.0f}, {600.0f, 44.0f}, 30.0f,
                    panel::kMuted);
    engine::Text* title = panel::AddTitle(*card, "", {0.0f, 250.0f}, 900.0f, 84.0f);
    // The level text is read when the panel starts, not while it is being built. The title is
    // captured as a pointer and so must live as long as the callback. Without a manager or its
    // text the title stays empty.
    refs->OnStart.push_back([title] {
        const LevelManager* manager = InstanceOf<LevelManager>();
        if (manager != nullptr && manager->LevelText != nullptr) {
            panel::SetTitleText(*title, manager->LevelText->GetText());
        }
    });

    engine::GameObject* area = ui::AddPlaced(*card, "DataArea", {0.5f, 0.5f}, {0.0f, -10.0f}, {940.0f, 380.0f});
    engine::GameObject* data = ui::AddStretched(*area, "InstructionsDataRect");
    // As built, this rect fills the whole area, including the part where the hostage picture
    // stands. It is kept in the references so that the rows can be narrowed to make room for the
    // picture.
    refs->InstructionsDataRect = &engine::RectTransform::Of(*data);
    engine::GameObject* list = ui::AddStretched(*data, "Rows");
    // A column of four rows takes 338 of the area's 380, four times 74 plus three gaps of 14; five
    // would take 426. The eight rows created below can therefore not all be shown together.
    list->AddComponent<StackLayout>()->spacing = 14.0f;
    const InfoRow targets = AddInfoRow(*list, "TotalTargets", "crosshair", Caption(TextId::InstructionsTargets));
    const InfoRow time = AddInfoRow(*list, "TotalTime", "time", Caption(TextId::InstructionsTime));
    const InfoRow score = AddInfoRow(*list, "TotalScore", "star", Caption(TextId::InstructionsScore));
    const InfoRow hostages =
        AddInfoRow(*list, "TotalHostages", "hostage", Caption(TextId::InstructionsHostages), panel::kDanger);
    const InfoRow match = AddInfoRow(*list, "MultiPlayer", "crosshair", Caption(TextId::InstructionsMatch));
    // The match, shoot-off and turn rows have fixed values that are written once here, so the
    // references get just their row objects.
    match.value->SetText(Caption(TextId::Versus));
    const InfoRow shootOff = AddInfoRow(*list, "DrawMatch", "star", Caption(TextId::InstructionsShootOff));
    shootOff.value->SetText("1");
    const InfoRow turns = AddInfoRow(*list, "MatchTurns", "crosshair", Caption(TextId::InstructionsMatchTurns));
    turns.value->SetText("1");
    const InfoRow endless = AddInfoRow(*list, "Endless", "infinity", Caption(TextId::InstructionsEndless));
    // This row is the one that starts hidden. The callback copies the row pointer, as the local
    // InfoRow is gone once the building is done.
    endless.row->SetActive(false);
    refs->OnInfiniteTargetMode.push_back([row = endless.row] { row->SetActive(true); });
    refs->insGroupTotalTargets = targets.row;
    refs->TotalTargetText = targets.value;
    refs->insGroupTotalTime = time.row;
    refs->TotalTimeText = time.value;
    refs->insGroupTotalScore = score.row;
    refs->TotalScoreText = score.value;
    refs->insGroupTotalHostages = hostages.row;
    refs->TotalHostagesText = hostages.value;
    refs->insMultiPlayer = match.row;
    refs->insDrawMatch = shootOff.row;
    refs->insMatchTurns = turns.row;
    // The picture is a child of the area and not of the data rect, so resizing the rows does not
    // move it.
    refs->imgHostageView = AddHostageView(*area);

    engine::Button* play = panel::AddButton(*card, "BtnPlay", {0.0f, -290.0f}, {440.0f, 116.0f}, panel::Tone::Go,
                                            Caption(TextId::InstructionsPlay), "arrow");
    play->onClick.Add(caller, &LevelManagerCaller::CloseInstructions);
}

}  // namespace game
