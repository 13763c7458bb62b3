/*
 * Fits the signed-in player's name, or the sign-in caption, onto the top bar button. While enabled
 * the badge listens to the shared sign-in event.
 */
#include "game/menu/PlayerNameBadge.h"

#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"

namespace game {

namespace {

// What the top bar's small button holds at a readable size.
constexpr std::size_t kBadgeLetters = 12;

}  // namespace

// Bytes of the form 10xxxxxx continue a letter, so a cut never splits one. With 12 letters, a
// 12-letter name returns whole and a 13-letter one keeps 12 plus "...".
std::string ShortName(const std::string& name, std::size_t letters) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const bool startsLetter = (static_cast<unsigned char>(name[at]) & 0xC0U) != 0x80U;
        if (startsLetter && count++ == letters) {
            return name.substr(0, at) + "...";
        }
    }
    return name;
}

void PlayerNameBadge::OnEnable() {
    TopCanvas::GPSSignInEve->Add(this, &PlayerNameBadge::Refresh);
    // The event reports only later changes, so the present state is read once here.
    const TopCanvas* root = InstanceOf<TopCanvas>();
    Refresh(root != nullptr && root->GPG_signedIn);
}

void PlayerNameBadge::OnDisable() { TopCanvas::GPSSignInEve->Remove(this, &PlayerNameBadge::Refresh); }

void PlayerNameBadge::Refresh(bool signedIn) {
    if (label == nullptr) {
        return;
    }
    const TopCanvas* root = InstanceOf<TopCanvas>();
    label->SetRichText(false);
    label->SetText(signedIn && root != nullptr ? ShortName(root->userName, kBadgeLetters)
                                               : Caption(TextId::MenuSignIn));
}

}  // namespace game
