/*
 * Runs the rival search each time its object is enabled. OnEnable works out the pot from the
 * chosen difficulty, resets both sides and starts the AiPlayerImage routine, which flicks through
 * the avatars, settles on a rival and hands the result to LoadLevel. The difficulty must be set
 * before the object is activated, because the pot is read only at that moment. If the match can't
 * start, LoadLevel swaps the search for the difficulty choice.
 */
#include "game/menu/AiAvatarSelect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/art/AvatarSprites.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MatchesView.h"
#include "game/menu/PlayerAvatarMP.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

namespace pk = PreferenceKeys;

void ShowAvatar(engine::Image* image, int index) {
    if (image != nullptr) {
        image->SetSprite(engine::SpriteRegistry::Find(AvatarSprite(index)));
    }
}

void Play(engine::AudioSource* source, SoundId sound) {
    if (source != nullptr) {
        source->PlayOneShot(SoundLibrary::Get(sound));
    }
}

}  // namespace

std::string AiAvatarSelect::RandomRivalName() {
    const auto& names = GameData::Current().texts.rivalNames;
    // The upper bound of Range is exclusive, so Range(0, 2) gives 0 or 1. An empty name list
    // always gives a guest, which also keeps the draw below from indexing nothing.
    if (names.empty() || engine::Random::Range(0, 2) == 0) {
        return "Guest" + std::to_string(engine::Random::Range(1000, 5999));
    }
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

void AiAvatarSelect::OnEnable() {
    // A negative fee leaves the reward and its caption as they were.
    const int fee = MainMenuControl::MatchFee(difficulty);
    if (fee >= 0) {
        reward = SaturatingMultiply(GameData::Current().rewards.matchPotMultiplier, fee);
        rewardAmountText->SetText(Caption(TextId::MatchPot, {std::to_string(reward)}));
    }
    const auto& prefs = engine::Preferences::Get();
    ShowAvatar(playerAvatar, prefs.GetInt(pk::pk_PlayerAvatar));
    defaultnameOfPlayer->SetText(PlayerAvatarMP::StoredPlayerName());
    nameOfAI->SetText("?");
    panel::SetTitleText(*title, Caption(TextId::RivalSearching));
    CoinsContribution->SetActive(false);
    StartCoroutine(AiPlayerImage());
}

engine::Routine AiAvatarSelect::AiPlayerImage() {
    for (int avatar = 0; avatar < AvatarCount(); ++avatar) {
        ShowAvatar(AiPlayerPic, avatar);
        Play(audioSourceMP, SoundId::TimerTick);
        co_await engine::WaitForSeconds{kShuffleStepSeconds};
    }
    // Any face but the player's own, so the two sides never look alike.
    const int own = ClampAvatar(engine::Preferences::Get().GetInt(pk::pk_PlayerAvatar));
    // Draws from one face fewer than there are, then steps over the player's own. With 8 avatars
    // and own 3 the draw is 0 to 6: 2 stays 2, 3 becomes 4 and 6 becomes 7, so the other seven are
    // equally likely.
    int rivalAvatar = engine::Random::Range(0, AvatarCount() - 1);
    rivalAvatar += rivalAvatar >= own ? 1 : 0;
    const std::string rivalName = RandomRivalName();
    ShowAvatar(AiPlayerPic, rivalAvatar);
    nameOfAI->SetText(rivalName);
    panel::SetTitleText(*title, Caption(TextId::RivalFound));
    CoinsContribution->SetActive(true);
    Play(audioSourceMP, SoundId::Coins);
    co_await engine::WaitForSeconds{kFoundSeconds};
    LoadLevel(rivalName, rivalAvatar);
}

void AiAvatarSelect::LoadLevel(const std::string& rivalName, int rivalAvatar) {
    CoinsContribution->SetActive(false);
    MainMenuControl* control = InstanceOf<MainMenuControl>();
    // The name and face shown in the search go along, so the level gets the same rival the player
    // has just seen.
    if (control == nullptr || !control->StartMatchLevel(difficulty, rivalName, rivalAvatar)) {
        // Nothing was charged; the player is back on the difficulties.
        if (control != nullptr && control->matchesView != nullptr) {
            Owner().SetActive(false);
            control->matchesView->difficulties->SetActive(true);
        }
    }
}

}  // namespace game
