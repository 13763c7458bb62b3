/*
 * Plays through a consent flow on settings alone: an update sets the status, a load marks a form
 * as ready, and a showing hands over to the view and records the answer. Results are reported
 * through timer_, so a callback comes later and not inside the call that asked for it. The mutex
 * guards status_, formLoaded_ and view_, and is released before a callback or the view runs;
 * settings_ is const and read without it.
 */
#include "engine/services/SimulatedConsentService.h"

#include <string>
#include <utility>

namespace engine {
namespace {

const char* StepName(ConsentStep step) {
    switch (step) {
        case ConsentStep::Update:
            return "the consent information update";
        case ConsentStep::Load:
            return "loading the consent form";
        case ConsentStep::Show:
            return "showing the consent form";
        case ConsentStep::None:
            break;
    }
    return "a consent step";
}

}  // namespace

void SimulatedConsentService::RequestInfoUpdate(const ConsentRequest&, ConsentDone done) {
    Finish(ConsentStep::Update, std::move(done), [this] {
        std::lock_guard lock(mutex_);
        // A decision already taken this run stands.
        if (status_ != ConsentStatus::Obtained) {
            status_ = settings_.status;
        }
    });
}

bool SimulatedConsentService::IsFormAvailable() const {
    std::lock_guard lock(mutex_);
    // Unknown, before the first update, and NotRequired give no form. Obtained still does, so the
    // form can be opened again after an answer.
    return status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained;
}

void SimulatedConsentService::LoadForm(ConsentDone done) {
    if (!IsFormAvailable()) {
        timer_.After(settings_.delaySeconds, [done = std::move(done)] { done("no consent form is available"); });
        return;
    }
    Finish(ConsentStep::Load, std::move(done), [this] {
        std::lock_guard lock(mutex_);
        formLoaded_ = true;
    });
}

void SimulatedConsentService::ShowForm(ConsentDone done) {
    std::shared_ptr<ConsentFormView> view;
    {
        std::lock_guard lock(mutex_);
        if (formLoaded_ && view_ && settings_.failingStep != ConsentStep::Show) {
            // A form is shown once; the next showing needs a fresh load.
            formLoaded_ = false;
            // Copied out so that Open runs without the lock: a view that answers at once comes
            // straight back into Answered, which takes the same mutex.
            view = view_;
        }
    }
    if (!view) {
        const std::string error = settings_.failingStep == ConsentStep::Show
                                      ? std::string("simulated failure of ") + StepName(ConsentStep::Show)
                                      : "no consent form is loaded or there is nowhere to show it";
        timer_.After(settings_.delaySeconds, [done = std::move(done), error] { done(error); });
        return;
    }
    // The view may keep the callback longer than the service lives; an answer after that is
    // dropped and done is not called.
    std::weak_ptr<SimulatedConsentService> self = weak_from_this();
    view->Open([self, done = std::move(done)](ConsentAnswer answer) {
        if (const std::shared_ptr<SimulatedConsentService> service = self.lock()) {
            service->Answered(answer, done);
        }
    });
}

ConsentStatus SimulatedConsentService::Status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void SimulatedConsentService::UseFormView(std::shared_ptr<ConsentFormView> view) {
    std::lock_guard lock(mutex_);
    view_ = std::move(view);
}

void SimulatedConsentService::Finish(ConsentStep step, ConsentDone done, std::function<void()> onSuccess) {
    const bool fails = settings_.failingStep == step;
    timer_.After(settings_.delaySeconds, [step, fails, done = std::move(done), onSuccess = std::move(onSuccess)] {
        if (fails) {
            done(std::string("simulated failure of ") + StepName(step));
            return;
        }
        if (onSuccess) {
            // The state changes before done runs, so a callback that goes on to the next step
            // finds it up to date.
            onSuccess();
        }
        done(std::nullopt);
    });
}

void SimulatedConsentService::Answered(ConsentAnswer answer, ConsentDone done) {
    {
        std::lock_guard lock(mutex_);
        // Dismissing is no error: the status stays as it was and done still gets nullopt.
        if (answer != ConsentAnswer::Dismissed) {
            status_ = ConsentStatus::Obtained;
        }
    }
    timer_.After(0.0, [done = std::move(done)] { done(std::nullopt); });
}

}  // namespace engine
