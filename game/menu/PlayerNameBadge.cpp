#include "game/menu/PlayerNameBadge.h"

#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"

namespace game {

void PlayerNameBadge::OnEnable() {
    TopCanvas::GPSSignInEve->Add(this, &PlayerNameBadge::Refresh);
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
    label->SetText(signedIn && root != nullptr ? root->userName : Caption(TextId::MenuSignIn));
}

}  // namespace game
