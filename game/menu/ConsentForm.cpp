/*
 * Builds the consent form on a canvas of its own and reports one answer. The three buttons all end
 * in Close, which takes the callback out of the form, asks for the form's destruction and only
 * then calls back.
 */
#include "game/menu/ConsentForm.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/level/PanelKit.h"

namespace game {

ConsentForm* ConsentForm::Open(std::function<void(engine::ConsentAnswer)> answered) {
    engine::GameObject* root = engine::GameObject::Create("ConsentForm");
    ui::AddCanvas(*root, kSortOrder);
    auto* form = root->AddComponent<ConsentForm>();
    // The callback must not be empty: Close takes an empty one as already answered and would leave
    // the form up.
    form->answered_ = std::move(answered);
    // The backdrop takes every press, so nothing behind the form can be used while it is up.
    panel::AddBackdrop(*root, 0.8f);
    engine::GameObject* card = panel::AddMainCard(*root, {1200.0f, 720.0f});
    panel::AddTitle(*card, Caption(TextId::ConsentTitle), {0.0f, 250.0f}, 1050.0f, 68.0f);
    panel::AddLabel(*card, "Message", Caption(TextId::ConsentMessage), {0.0f, 40.0f}, {1040.0f, 260.0f}, 38.0f,
                    panel::kText, false)
        ->SetWrap(true);
    panel::AddButton(*card, "BtnConsentDecline", {-230.0f, -250.0f}, {380.0f, 110.0f}, panel::Tone::Neutral,
                     Caption(TextId::ConsentDecline))
        ->onClick.Add(form, &ConsentForm::Decline);
    panel::AddButton(*card, "BtnConsentAgree", {230.0f, -250.0f}, {380.0f, 110.0f}, panel::Tone::Go,
                     Caption(TextId::ConsentAgree))
        ->onClick.Add(form, &ConsentForm::Agree);
    panel::AddButton(*card, "BtnConsentClose", {540.0f, 300.0f}, {90.0f, 90.0f}, panel::Tone::Quiet, "X")
        ->onClick.Add(form, &ConsentForm::Dismiss);
    return form;
}

void ConsentForm::Agree() { Close(engine::ConsentAnswer::Agreed); }
void ConsentForm::Decline() { Close(engine::ConsentAnswer::Declined); }
void ConsentForm::Dismiss() { Close(engine::ConsentAnswer::Dismissed); }

void ConsentForm::Close(engine::ConsentAnswer answer) {
    if (!answered_) {
        return;
    }
    // Taken out first: a second press in the same frame must not answer twice.
    const std::function<void(engine::ConsentAnswer)> answered = std::move(answered_);
    // A moved-from std::function may still hold something, so it is cleared explicitly; the test
    // at the top of Close relies on that.
    answered_ = nullptr;
    engine::Destroy(&Owner());
    // Runs last and from a local copy, so it needs nothing from the form, and the callback may
    // open another form while this one is going away.
    answered(answer);
}

}  // namespace game
