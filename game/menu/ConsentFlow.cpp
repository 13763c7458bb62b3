/*
 * Drives the consent service through a chain of callbacks: update the info, load a form, show it
 * if consent is required, then load again. The loop ends when no form is available, when the
 * status after a load is no longer Required, or on any error. Each callback goes through
 * OnMainLoop, so step_ is changed on the main loop only.
 */
#include "game/menu/ConsentFlow.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/services/Services.h"
#include "game/menu/ConsentFormOpener.h"

namespace game {

void ConsentFlow::Start() {
    // A phone's consent library draws its own form; the desktop's draws the game's.
    engine::Services::Consent().UseFormView(std::make_shared<ConsentFormOpener>());
    engine::ConsentRequest request;
    request.underAgeOfConsent = false;
    request.testDeviceHashes = testDeviceHashes;
    step_ = Step::Requesting;
    engine::Services::Consent().RequestInfoUpdate(request, OnMainLoop(&ConsentFlow::OnConsentInfoUpdated));
}

void ConsentFlow::OnConsentInfoUpdated(const engine::ConsentError& error) {
    if (EndsOnError(error)) {
        return;
    }
    // Asked only after the info update has answered without an error.
    if (!engine::Services::Consent().IsFormAvailable()) {
        step_ = Step::Done;
        return;
    }
    LoadConsentForm();
}

void ConsentFlow::LoadConsentForm() {
    step_ = Step::Loading;
    engine::Services::Consent().LoadForm(OnMainLoop(&ConsentFlow::OnLoadConsentForm));
}

void ConsentFlow::OnLoadConsentForm(const engine::ConsentError& error) {
    if (EndsOnError(error)) {
        return;
    }
    engine::ConsentService& consent = engine::Services::Consent();
    // This test is the way out of the show-and-load loop: after each showing the form is loaded
    // again and the status read afresh.
    if (consent.Status() != engine::ConsentStatus::Required) {
        step_ = Step::Done;
        return;
    }
    step_ = Step::Showing;
    consent.ShowForm(OnMainLoop(&ConsentFlow::OnShowForm));
}

// A fresh form is loaded after each showing, and shown at once while consent is still required.
void ConsentFlow::OnShowForm(const engine::ConsentError& error) {
    if (EndsOnError(error)) {
        return;
    }
    LoadConsentForm();
}

bool ConsentFlow::EndsOnError(const engine::ConsentError& error) {
    // An empty error means the step succeeded.
    if (!error) {
        return false;
    }
    engine::Log::Error("Consent: " + *error + "; the game goes on without asking");
    step_ = Step::Failed;
    return true;
}

engine::ConsentDone ConsentFlow::OnMainLoop(Handler handler) {
    // Held weakly, so a late answer can't keep the queue alive; with no runtime or a queue already
    // gone, the answer is dropped.
    std::weak_ptr<engine::MainThreadQueue> queue;
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        queue = runtime->MainThreadHandle();
    }
    const engine::Ref<ConsentFlow> flow(this);
    return [queue, flow, handler](const engine::ConsentError& error) {
        if (const std::shared_ptr<engine::MainThreadQueue> target = queue.lock()) {
            target->Post([flow, handler, error] {
                // Checked when the posted task runs, not when the answer arrives, because the flow
                // may be destroyed while the task waits in the queue.
                if (ConsentFlow* live = flow.Get()) {
                    (live->*handler)(error);
                }
            });
        }
    };
}

}  // namespace game
