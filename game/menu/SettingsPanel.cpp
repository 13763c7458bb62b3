/*
 * Builds the settings panel's node tree and wires its controls to a SettingPanelScript on the
 * root. BuildSettingsPanel adds that script first, because the page builders write sliders, labels
 * and marks straight into its fields. Pages, tab marks and tab values are made in one loop, so one
 * index means the same page in all three. A click reaches the script either directly, for methods
 * without arguments, or through a ValueButton that holds the number to pass. The builders choose
 * no page, level or volume to show: they leave that to the script.
 */
#include "game/menu/SettingsPanel.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PlayerSettings.h"
#include "game/core/UiKit.h"
#include "game/core/ValueButton.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/SettingPanelScript.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;

#ifdef NDEBUG
constexpr bool kTestPage = false;
#else
// Decides whether BuildSettingsPanel adds the test page. Without that page this builder leaves the
// script's dummyCoinsTxt null.
constexpr bool kTestPage = true;
#endif

constexpr Vector2 kCardSize{1500.0f, 820.0f};
// Clear of the top bar above and the banner below.
constexpr Vector2 kCardPosition{0.0f, -15.0f};
constexpr float kLabelX = -520.0f;
constexpr Vector2 kRowLabelSize{300.0f, 90.0f};
constexpr Vector2 kStepSize{96.0f, 96.0f};
// Both the captions and the amounts of the two coin buttons come from this number, so they cannot
// disagree.
constexpr int kTestCoins = 1000;

using Method = void (SettingPanelScript::*)();

using PanelButton = ValueButton<SettingPanelScript>;

// Ties a click to a script method that needs a number. The target, method and value are kept in a
// ValueButton on the button's own object, and the click is bound to its Press. Each call adds
// another such component, so call it once per button.
void HandValue(engine::Button& button, SettingPanelScript* script, PanelButton::Action action, int value) {
    auto* hand = button.Owner().AddComponent<PanelButton>();
    hand->target = script;
    hand->action = action;
    hand->value = value;
    button.onClick.Add(hand, &PanelButton::Press);
}

// For script methods without an argument: the click is bound to the script itself, with no helper
// component between. A method that takes a number goes through HandValue.
engine::Button* AddScriptButton(GameObject& parent, SettingPanelScript* script, Method method, std::string name,
                                Vector2 position, Vector2 size, panel::Tone tone, std::string label) {
    engine::Button* button = panel::AddButton(parent, std::move(name), position, size, tone, std::move(label));
    button->onClick.Add(script, method);
    return button;
}

// A slider in the kit's colours: a dark track, a gold fill and a round handle.
engine::Slider* AddVolumeSlider(GameObject& parent, std::string name, Vector2 position) {
    // The bar is both the track and the object that carries the Slider. The fill and the handle
    // are taken out of raycasts below, so a press on either one lands on the bar.
    GameObject* bar = ui::AddPlaced(parent, std::move(name), {0.5f, 0.5f}, position, {500.0f, 40.0f});
    ui::AddImage(*bar, panel::kInset);
    GameObject* fillArea = ui::AddStretched(*bar, "FillArea", 6.0f);
    GameObject* fill = ui::AddStretched(*fillArea, "Fill");
    ui::AddImage(*fill, panel::kTitle)->SetRaycastTarget(false);
    GameObject* handleArea = ui::AddStretched(*bar, "HandleArea");
    GameObject* handle = ui::AddPlaced(*handleArea, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    ui::AddImage(*handle, engine::Color::White(), "disc")->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<engine::Slider>();
    // The value runs from zero to one, so a tenth of the slider is a step of 0.1.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetFillRect(&engine::RectTransform::Of(*fill));
    slider->SetHandleRect(&engine::RectTransform::Of(*handle));
    // Starts full only as a placeholder; no listener has been added at this point, so setting it
    // here calls nothing.
    slider->SetValue(1.0f);
    return slider;
}

// What differs between the music and the sound row. The name is a prefix for the nodes: "Music"
// gives MusicLabel, MusicDown, MusicSlider, MusicUp and MusicValue.
struct VolumeRow {
    TextId caption;
    const char* name;
    Method down;
    Method up;
};

// The last two parameters are references to the script's own pointers, so building a row also
// fills them in, for example musicSlider and musicValueTxt.
void AddVolumeRow(GameObject& page, SettingPanelScript* script, const VolumeRow& row, float y, engine::Slider*& slider,
                  engine::Text*& value) {
    const std::string name = row.name;
    panel::AddLabel(page, name + "Label", Caption(row.caption), {kLabelX, y}, kRowLabelSize, 44.0f, panel::kText, true,
                    engine::TextAnchor::MiddleLeft);
    AddScriptButton(page, script, row.down, name + "Down", {-300.0f, y}, kStepSize, panel::Tone::Neutral, "-");
    slider = AddVolumeSlider(page, name + "Slider", {40.0f, y});
    AddScriptButton(page, script, row.up, name + "Up", {380.0f, y}, kStepSize, panel::Tone::Neutral, "+");
    // Made empty: the script holds the pointer and has to write the number.
    value = panel::AddLabel(page, name + "Value", "", {560.0f, y}, {180.0f, 90.0f}, 42.0f, panel::kTitle);
}

void BuildGeneralPage(GameObject& page, SettingPanelScript* script) {
    AddVolumeRow(page, script,
                 {TextId::SettingsMusic, "Music", &SettingPanelScript::MusicDown, &SettingPanelScript::MusicUp}, 135.0f,
                 script->musicSlider, script->musicValueTxt);
    AddVolumeRow(page, script,
                 {TextId::SettingsSound, "Sound", &SettingPanelScript::SoundDown, &SettingPanelScript::SoundUp}, 25.0f,
                 script->soundSlider, script->soundValueTxt);

    const float graphicsY = -95.0f;
    panel::AddLabel(page, "GraphicsLabel", Caption(TextId::SettingsGraphics), {kLabelX, graphicsY}, kRowLabelSize,
                    44.0f, panel::kText, true, engine::TextAnchor::MiddleLeft);
    // Both arrays are sized by kGraphicsLevels. Extra entries would not compile, but raising the
    // constant without adding entries here would compile and leave a null name for the new level.
    const std::array<TextId, PlayerSettings::kGraphicsLevels> levels = {TextId::GraphicsLow, TextId::GraphicsMedium,
                                                                        TextId::GraphicsHigh};
    const std::array<const char*, PlayerSettings::kGraphicsLevels> names = {"GraphicsLow", "GraphicsMedium",
                                                                            "GraphicsHigh"};
    for (int level = 0; level < PlayerSettings::kGraphicsLevels; ++level) {
        // The three buttons land at x -190, 100 and 390: a pitch of 290 for a width of 260 leaves
        // 30 between them.
        const Vector2 position{-190.0f + 290.0f * static_cast<float>(level), graphicsY};
        engine::Button* button =
            panel::AddButton(page, names[static_cast<std::size_t>(level)], position, {260.0f, 96.0f},
                             panel::Tone::Neutral, Caption(levels[static_cast<std::size_t>(level)]));
        // The number sent is the level itself, counted from zero in the order of the arrays above.
        HandValue(*button, script, &SettingPanelScript::OnSelectGraphics, level);
        // A gold bar under the level in use.
        GameObject* mark = ui::AddPlaced(button->Owner(), "Chosen", {0.5f, 0.0f}, {0.0f, -14.0f}, {220.0f, 10.0f});
        ui::AddImage(*mark, panel::kTitle)->SetRaycastTarget(false);
        // Pushed in level order, so the mark at index 2 belongs to the button that sends 2. Adding
        // buttons in another order would light the wrong mark.
        script->qualityToggles.push_back(mark);
    }

    const float resetY = -215.0f;
    AddScriptButton(page, script, &SettingPanelScript::ResetTutorial, "BtnResetTutorial", {-230.0f, resetY},
                    {440.0f, 100.0f}, panel::Tone::Neutral, Caption(TextId::SettingsResetTutorial));
    // This button only asks. The wipe itself is bound to a button in the box that
    // BuildResetConfirm makes.
    AddScriptButton(page, script, &SettingPanelScript::AskResetAll, "BtnResetAll", {250.0f, resetY}, {440.0f, 100.0f},
                    panel::Tone::Back, Caption(TextId::SettingsResetAll));
}

// Lays out the outside links in two columns. The addresses are looked at once, while building, so
// a link that gains an address later gets no button until the panel is built again.
void BuildLinksPage(GameObject& page, SettingPanelScript* script) {
    struct LinkButton {
        SettingsLink link;
        TextId caption;
        const char* name;
    };
    constexpr LinkButton kLinks[] = {
        {SettingsLink::Rate, TextId::MenuRate, "LinkRate"},
        {SettingsLink::Privacy, TextId::LinkPrivacy, "LinkPrivacy"},
        {SettingsLink::MoreGames, TextId::LinkMoreGames, "LinkMoreGames"},
        {SettingsLink::Facebook, TextId::LinkFacebook, "LinkFacebook"},
        {SettingsLink::Instagram, TextId::LinkInstagram, "LinkInstagram"},
        {SettingsLink::Youtube, TextId::LinkYoutube, "LinkYoutube"},
        {SettingsLink::Twitter, TextId::LinkTwitter, "LinkTwitter"},
    };
    const SettingsLinks& addresses = GameData::Current().settingsLinks;
    // Counts the buttons made, not the entries visited, so a skipped link leaves no hole in the
    // grid.
    int placed = 0;
    for (const LinkButton& entry : kLinks) {
        // A page this build has no address for has no button, rather than one that does nothing.
        if (addresses.Address(entry.link).empty()) {
            continue;
        }
        // Even counts go left and odd ones right, and every second button starts a new row 118
        // lower. The third button, with placed at 2, sits at x -250 and y 115 - 118 = -3.
        const Vector2 position{placed % 2 == 0 ? -250.0f : 250.0f, 115.0f - 118.0f * static_cast<float>(placed / 2)};
        engine::Button* button = panel::AddButton(page, entry.name, position, {460.0f, 100.0f}, panel::Tone::Neutral,
                                                  Caption(entry.caption));
        // HandValue carries an int, so the link travels as its enum number and OpenLink receives
        // that number, not the position in the table.
        HandValue(*button, script, &SettingPanelScript::OpenLink, static_cast<int>(entry.link));
        ++placed;
    }
}

void BuildTestPage(GameObject& page, SettingPanelScript* script) {
    script->dummyCoinsTxt =
        panel::AddLabel(page, "TestCoins", "", {0.0f, 120.0f}, {800.0f, 90.0f}, 50.0f, panel::kTitle);
    engine::Button* more = panel::AddButton(page, "CoinsUp", {-230.0f, 0.0f}, {420.0f, 100.0f}, panel::Tone::Go,
                                            "+" + std::to_string(kTestCoins));
    HandValue(*more, script, &SettingPanelScript::AddCoinsTest, kTestCoins);
    engine::Button* fewer = panel::AddButton(page, "CoinsDown", {230.0f, 0.0f}, {420.0f, 100.0f}, panel::Tone::Neutral,
                                             "-" + std::to_string(kTestCoins));
    // Taking coins away uses the same method as adding them, with the sign turned: the two buttons
    // send 1000 and -1000.
    HandValue(*fewer, script, &SettingPanelScript::AddCoinsTest, -kTestCoins);
    AddScriptButton(page, script, &SettingPanelScript::AllGunsUnlock, "TestAllGuns", {-230.0f, -125.0f},
                    {420.0f, 100.0f}, panel::Tone::Neutral, Caption(TextId::TestAllGuns));
    AddScriptButton(page, script, &SettingPanelScript::AllLevelsUnlock, "TestAllLevels", {230.0f, -125.0f},
                    {420.0f, 100.0f}, panel::Tone::Neutral, Caption(TextId::TestAllLevels));
}

// A dark veil over the whole card with the question box on it. The script gets the veil, not the
// box, so switching that one object shows or hides both.
void BuildResetConfirm(GameObject& card, SettingPanelScript* script) {
    GameObject* veil = ui::AddStretched(card, "ResetConfirm");
    ui::AddImage(*veil, {0.0f, 0.0f, 0.0f, 0.55f});
    GameObject* box = panel::AddCard(*veil, "Box", {0.0f, -20.0f}, {980.0f, 440.0f});
    panel::AddLabel(*box, "Question", Caption(TextId::SettingsResetQuestion), {0.0f, 70.0f}, {860.0f, 170.0f}, 42.0f)
        ->SetWrap(true);
    // The choice that keeps the save has the Go tone, and the one that erases it has the Back
    // tone.
    AddScriptButton(*box, script, &SettingPanelScript::KeepProgress, "BtnKeepProgress", {-220.0f, -120.0f},
                    {380.0f, 104.0f}, panel::Tone::Go, Caption(TextId::SettingsResetNo));
    AddScriptButton(*box, script, &SettingPanelScript::ResetAllPrefs, "BtnEraseAll", {220.0f, -120.0f},
                    {380.0f, 104.0f}, panel::Tone::Back, Caption(TextId::SettingsResetYes));
    script->resetConfirm = veil;
}

}  // namespace

void BuildSettingsPanel(GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.7f);
    GameObject* card = panel::AddMainCard(root, kCardSize, kCardPosition);
    // Must come before the page loop: the builders take this pointer and write through it.
    auto* script = root.AddComponent<SettingPanelScript>();
    panel::AddTitle(*card, Caption(TextId::MenuSettings), {0.0f, 325.0f}, 900.0f, 80.0f);

    // Every page builder has the same signature, so a new page needs one builder and one entry in
    // the list below.
    struct Page {
        TextId caption;
        const char* name;
        void (*build)(GameObject&, SettingPanelScript*);
    };
    // The order here is the order of the tabs and of Panel, so the first entry is the page the
    // panel opens on.
    std::vector<Page> pages = {{TextId::SettingsGeneral, "General", &BuildGeneralPage},
                               {TextId::SettingsLinks, "Links", &BuildLinksPage}};
    if (kTestPage) {
        pages.push_back({TextId::SettingsTest, "Test", &BuildTestPage});
    }
    const float tabWidth = 300.0f;
    const float firstTab = -0.5f * tabWidth * static_cast<float>(pages.size() - 1) - 10.0f;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each page is stretched over the same card, so they all overlap and just one may be
        // active at a time.
        GameObject* page = ui::AddStretched(*card, std::string(pages[i].name) + "Page");
        pages[i].build(*page, script);
        script->Panel.push_back(page);
        const Vector2 tabAt{firstTab + (tabWidth + 20.0f) * static_cast<float>(i), 230.0f};
        engine::Button* tab = panel::AddButton(*card, std::string("Tab") + pages[i].name, tabAt, {tabWidth, 84.0f},
                                               panel::Tone::Quiet, Caption(pages[i].caption));
        // Sends the page's place in Panel, which holds because exactly one page is pushed per
        // pass, in this same order.
        HandValue(*tab, script, &SettingPanelScript::ShowPage, static_cast<int>(i));
        GameObject* mark = ui::AddPlaced(tab->Owner(), "Chosen", {0.5f, 0.0f}, {0.0f, -12.0f}, {260.0f, 8.0f});
        ui::AddImage(*mark, panel::kTitle)->SetRaycastTarget(false);
        script->pageTabs.push_back(mark);
    }
    // BACK goes through the menu's caller rather than the settings script, unlike the other
    // buttons on this card.
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::BackSettings, "BtnBack", {-560.0f, -330.0f},
                            {300.0f, 100.0f}, panel::Tone::Back, Caption(TextId::SettingsBack));
    // Comes last so that the veil is the card's last child and lies over the pages, the tabs and
    // BACK.
    BuildResetConfirm(*card, script);
}

}  // namespace game
