/*
 * Walks a simulated consent service through its steps: update the information, load a form, show
 * it. Every step answers through a callback on another thread, and a helper turns that into a
 * blocking call which returns the error, if there is one. A scripted view takes the player's
 * place, so a test picks the answer beforehand and counts how many forms were opened. The order
 * matters: a form has to be loaded before each showing.
 */
#include "engine/services/SimulatedConsentService.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

// Runs one step and waits for its answer, which comes on the service's own thread.
ConsentError Step(const std::function<void(ConsentDone)>& start) {
    // Shared with the callback so that the promise lives until set_value has fully returned, even
    // if this function is already done.
    auto answered = std::make_shared<std::promise<ConsentError>>();
    std::future<ConsentError> result = answered->get_future();
    start([answered](const ConsentError& error) { answered->set_value(error); });
    EXPECT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    return result.get();
}

// Stands for the player: answers each form it is shown with the next planned answer.
class PlannedAnswers final : public ConsentFormView {
public:
    void Open(std::function<void(ConsentAnswer)> answered) override {
        ++opened;
        // The answer is given inside Open, so the form is never left waiting for input.
        answered(next);
    }
    ConsentAnswer next = ConsentAnswer::Dismissed;
    int opened = 0;
};

std::shared_ptr<SimulatedConsentService> Service(ConsentStatus status, ConsentStep failing = ConsentStep::None) {
    return std::make_shared<SimulatedConsentService>(
        SimulatedConsentSettings{.status = status, .failingStep = failing, .delaySeconds = 0.0});
}

TEST(SimulatedConsent, ARequiredConsentStaysRequiredWhenTheFormIsClosedAndIsObtainedByAChoice) {
    auto consent = Service(ConsentStatus::Required);
    auto player = std::make_shared<PlannedAnswers>();
    consent->UseFormView(player);
    // The configured status stays hidden until the first update has ended.
    EXPECT_EQ(consent->Status(), ConsentStatus::Unknown);
    EXPECT_FALSE(Step([&](ConsentDone done) { consent->RequestInfoUpdate({}, std::move(done)); }));
    EXPECT_EQ(consent->Status(), ConsentStatus::Required);
    ASSERT_TRUE(consent->IsFormAvailable());

    EXPECT_FALSE(Step([&](ConsentDone done) { consent->LoadForm(std::move(done)); }));
    // The planned answer is still Dismissed: showing ends without an error, yet the status stays
    // Required because no choice was made.
    EXPECT_FALSE(Step([&](ConsentDone done) { consent->ShowForm(std::move(done)); }));
    EXPECT_EQ(consent->Status(), ConsentStatus::Required);
    EXPECT_TRUE(Step([&](ConsentDone done) { consent->ShowForm(std::move(done)); }))
        << "a shown form needs a fresh load";

    player->next = ConsentAnswer::Declined;
    EXPECT_FALSE(Step([&](ConsentDone done) { consent->LoadForm(std::move(done)); }));
    EXPECT_FALSE(Step([&](ConsentDone done) { consent->ShowForm(std::move(done)); }));
    EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);
    // Two openings, although ShowForm ran three times: the call without a fresh load never reached
    // the view.
    EXPECT_EQ(player->opened, 2);
    // A new update must not bring back the configured Required over the choice already made.
    EXPECT_FALSE(Step([&](ConsentDone done) { consent->RequestInfoUpdate({}, std::move(done)); }));
    EXPECT_EQ(consent->Status(), ConsentStatus::Obtained) << "the choice lasts for the run";
}

TEST(SimulatedConsent, WhereConsentIsNotRequiredThereIsNoForm) {
    auto consent = Service(ConsentStatus::NotRequired);
    EXPECT_FALSE(Step([&](ConsentDone done) { consent->RequestInfoUpdate({}, std::move(done)); }));
    EXPECT_EQ(consent->Status(), ConsentStatus::NotRequired);
    EXPECT_FALSE(consent->IsFormAvailable());
    // Asking for a form anyway is answered with an error, not left without an answer.
    EXPECT_TRUE(Step([&](ConsentDone done) { consent->LoadForm(std::move(done)); }));
}

TEST(SimulatedConsent, TheConfiguredFailingStepEndsWithAnErrorAndNoFormIsShown) {
    for (const ConsentStep failing : {ConsentStep::Update, ConsentStep::Load, ConsentStep::Show}) {
        SCOPED_TRACE(static_cast<int>(failing));
        auto consent = Service(ConsentStatus::Required, failing);
        auto player = std::make_shared<PlannedAnswers>();
        consent->UseFormView(player);
        const ConsentError update = Step([&](ConsentDone done) { consent->RequestInfoUpdate({}, std::move(done)); });
        const ConsentError load = Step([&](ConsentDone done) { consent->LoadForm(std::move(done)); });
        const ConsentError show = Step([&](ConsentDone done) { consent->ShowForm(std::move(done)); });
        EXPECT_EQ(update.has_value(), failing == ConsentStep::Update);
        // After a failed update the result of the load is left unchecked; the only demands then
        // are that showing fails and no form opens.
        if (failing != ConsentStep::Update) {
            EXPECT_EQ(load.has_value(), failing == ConsentStep::Load);
        }
        // Showing fails in all three cases, whether by its own configured error or because an
        // earlier step failed.
        EXPECT_TRUE(show.has_value());
        EXPECT_EQ(player->opened, 0);
    }
}

}  // namespace
}  // namespace engine
