/*
 * Builds the card of promoted games from the in-house ads settings. Each game becomes one
 * stretched slide under a shared container, laid out as icon, texts and, where the game can be
 * opened, a button. A single CpAmazon on the card answers the buttons of all the slides, and an
 * InHouseAdSlideDisplay on the same card turns them.
 */
#include "game/panels/ads/InHouseSlides.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/ads/CpAmazon.h"
#include "game/panels/ads/InHouseAdSlideDisplay.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;

// The position here is the game's index in the settings, so the two orders must agree. A fourth
// game still gets a slide, but no button.
constexpr std::array kOpeners = {&CpAmazon::OpenFirstGame, &CpAmazon::OpenSecondGame, &CpAmazon::OpenThirdGame};
constexpr float kPadding = 24.0f;
constexpr float kHeadingHeight = 40.0f;

void AddSlide(engine::GameObject& slides, CpAmazon& opener, const InHouseGame& game, std::size_t index, Vector2 size) {
    engine::GameObject* slide = ui::AddStretched(slides, "Slide" + std::to_string(index + 1));
    // The icon is a square filling the slide's height inside the padding. On a 600 by 200 slide it
    // is 152 wide, from x -276 to -124, with x measured from the slide's centre.
    const float iconSize = size.y - 2.0f * kPadding;
    const float left = -size.x / 2.0f + kPadding;
    panel::AddIcon(*slide, "Icon", game.icon, {left + iconSize / 2.0f, 0.0f}, iconSize);

    const bool openable = index < kOpeners.size() && !game.address.empty();
    const Vector2 buttonSize{230.0f, std::min(96.0f, size.y - 2.0f * kPadding)};
    const float textLeft = left + iconSize + kPadding;
    // The texts take what the icon and button leave. On that same 600 by 200 slide they run from
    // -100 to 22 beside a button, or to 276 without one, so a narrow slide with a button leaves
    // them little room.
    const float textRight = size.x / 2.0f - kPadding - (openable ? buttonSize.x + kPadding : 0.0f);
    const float textWidth = textRight - textLeft;
    const float textCentre = (textLeft + textRight) / 2.0f;
    engine::Text* title =
        panel::AddLabel(*slide, "Title", game.title, {textCentre, size.y * 0.17f}, {textWidth, size.y * 0.3f}, 40.0f,
                        panel::kTitle, true, TextAnchor::MiddleLeft);
    title->SetBestFit(true, 24.0f, 40.0f);
    engine::Text* tagline =
        panel::AddLabel(*slide, "Tagline", game.tagline, {textCentre, -size.y * 0.17f}, {textWidth, size.y * 0.34f},
                        28.0f, panel::kText, false, TextAnchor::MiddleLeft);
    tagline->SetWrap(true);
    tagline->SetBestFit(true, 18.0f, 28.0f);
    if (openable) {
        panel::AddButton(*slide, "BtnGetGame", {size.x / 2.0f - kPadding - buttonSize.x / 2.0f, 0.0f}, buttonSize,
                         panel::Tone::Go, Caption(TextId::InHouseGet))
            ->onClick.Add(&opener, kOpeners[index]);
    }
}

}  // namespace

bool HasInHouseSlides() {
    return !GameData::Current().inHouseAds.games.empty() &&
           !InHouseAdSlideDisplay::AdsRemoved(engine::Preferences::Get());
}

engine::GameObject* AddInHouseSlides(engine::GameObject& parent, Vector2 position, Vector2 size) {
    // Checked here too, so a caller need not ask first but must accept null.
    if (!HasInHouseSlides()) {
        return nullptr;
    }
    const InHouseAdsSettings& settings = GameData::Current().inHouseAds;
    engine::GameObject* card = panel::AddCard(parent, "InHouseAds", position, size);
    // The heading lies just above the card, so the parent needs 40 free units there: for a height
    // of 200 it spans 100 to 140.
    panel::AddLabel(*card, "Heading", Caption(TextId::InHouseHeading), {0.0f, size.y / 2.0f + kHeadingHeight / 2.0f},
                    {size.x, kHeadingHeight}, 28.0f, panel::kMuted);
    engine::GameObject* slides = ui::AddStretched(*card, "Slides");
    auto* opener = card->AddComponent<CpAmazon>();
    for (std::size_t i = 0; i < settings.games.size(); ++i) {
        AddSlide(*slides, *opener, settings.games[i], i, size);
    }
    auto* display = card->AddComponent<InHouseAdSlideDisplay>();
    display->slidesContainer = slides;
    // The display raises any delay under half a second to half a second.
    display->slideDelay = settings.slideDelay;
    return card;
}

}  // namespace game
