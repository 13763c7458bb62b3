#pragma once

#include <memory>
#include <mutex>

#include "engine/services/BackgroundTimer.h"
#include "engine/services/ConsentService.h"

namespace engine {

// The consent step that ends with an error, for trying how the game copes.
enum class ConsentStep { None, Update, Load, Show };

struct SimulatedConsentSettings {
    // What the update finds out. "Not required" is a player outside the regions that ask for consent.
    ConsentStatus status = ConsentStatus::NotRequired;
    ConsentStep failingStep = ConsentStep::None;
    // How long each step takes before its answer comes, on the timer's thread.
    double delaySeconds = 0.3;
};

// The desktop's consent service: it finds the configured status, and while consent is required it has a form,
// which the game draws through its ConsentFormView. Agreeing or declining obtains consent for the rest of the run;
// closing the form leaves it required.
class SimulatedConsentService final : public ConsentService,
                                      public std::enable_shared_from_this<SimulatedConsentService> {
public:
    explicit SimulatedConsentService(SimulatedConsentSettings settings = {}) : settings_(settings) {}

    void RequestInfoUpdate(const ConsentRequest& request, ConsentDone done) override;
    bool IsFormAvailable() const override;
    void LoadForm(ConsentDone done) override;
    void ShowForm(ConsentDone done) override;
    ConsentStatus Status() const override;
    void UseFormView(std::shared_ptr<ConsentFormView> view) override;

private:
    // Answers `done` after the step's delay, with the step's error if it is the failing one.
    void Finish(ConsentStep step, ConsentDone done, std::function<void()> onSuccess = {});
    void Answered(ConsentAnswer answer, ConsentDone done);

    const SimulatedConsentSettings settings_;
    mutable std::mutex mutex_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formLoaded_ = false;
    std::shared_ptr<ConsentFormView> view_;
    // Last, so it stops before anything its actions touch goes.
    BackgroundTimer timer_;
};

}  // namespace engine
