/*
 * Drives the consent flow through its steps against a scripted service that answers only when a
 * test tells it to. An answer given to the service reaches the flow on a later frame, so each one
 * is followed by a frame before the step is read. The tests compare the service's record of calls
 * with the exact sequence expected, which catches a request too many as well as one missing.
 */
#include "game/menu/ConsentFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "ScriptedConsentService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace game {
namespace {

using Step = ConsentFlow::Step;

class ConsentFlowTest : public ::testing::Test {
protected:
    // The service is in place before the flow exists, and the device hashes are set before the
    // first frame, because the request made by then must go to this service and carry them.
    ConsentFlowTest() {
        testing::UseShippedTuning();
        engine::Services::UseConsent(consent);
        flow = engine::GameObject::Create("ConsentFlow")->AddComponent<ConsentFlow>();
        flow->testDeviceHashes = {"TESTHASH"};
        harness.Frame();
    }

    // The service ends its waiting step; the flow hears of it on the next frame.
    void Answer(const engine::ConsentError& error = std::nullopt) {
        consent->Answer(error);
        harness.Frame();
    }
    engine::GameObject* Form() const { return harness.Find("ConsentForm"); }
    // Waits up to two seconds for the button to become pressable, then runs a frame so the flow
    // sees the choice. A failed ASSERT leaves only this helper, not the test that called it.
    void Press(const char* button) {
        ASSERT_NE(Form(), nullptr);
        ASSERT_TRUE(harness.PressWhenReady(Form(), button, 2.0)) << button;
        harness.Frame();
    }

    testsupport::SceneHarness harness;
    engine::LogCapture log;
    // Shared with Services, so the test can go on scripting answers after handing it over. Being a
    // member initialiser, it runs before the constructor body that installs it.
    std::shared_ptr<engine::ScriptedConsentService> consent = std::make_shared<engine::ScriptedConsentService>();
    ConsentFlow* flow = nullptr;
};

TEST_F(ConsentFlowTest, OutsideTheRegionsThatAskTheUpdateEndsTheFlowWithoutAForm) {
    EXPECT_EQ(flow->CurrentStep(), Step::Requesting);
    EXPECT_EQ(consent->lastRequest.testDeviceHashes, std::vector<std::string>{"TESTHASH"});
    EXPECT_FALSE(consent->lastRequest.underAgeOfConsent);
    // Calls the service directly instead of the fixture's Answer, whose built-in frame would hide
    // the moment between the answer and its delivery.
    consent->Answer();
    EXPECT_EQ(flow->CurrentStep(), Step::Requesting) << "the answer waits for the main loop";
    harness.Frame();
    EXPECT_EQ(flow->CurrentStep(), Step::Done);
    EXPECT_EQ(consent->calls, std::vector<std::string>{"update"});
    EXPECT_EQ(Form(), nullptr);
}

// Closing the form while consent is still required brings a fresh one at once; a choice either way ends it.
TEST_F(ConsentFlowTest, WhileConsentIsRequiredTheFormIsShownAgainUntilThePlayerChooses) {
    consent->status = engine::ConsentStatus::Required;
    consent->formAvailable = true;
    Answer();
    EXPECT_EQ(flow->CurrentStep(), Step::Loading);
    Answer();
    EXPECT_EQ(flow->CurrentStep(), Step::Showing);
    Press("BtnConsentClose");
    EXPECT_EQ(Form(), nullptr);
    Answer();
    EXPECT_EQ(flow->CurrentStep(), Step::Showing);
    ASSERT_NE(Form(), nullptr) << "shown again";
    Press("BtnConsentDecline");
    Answer();
    EXPECT_EQ(flow->CurrentStep(), Step::Done);
    EXPECT_EQ(Form(), nullptr);
    // Each show is followed by a new load, even the one that ended in a decline: two forms shown
    // make two shows and three loads.
    EXPECT_EQ(consent->calls, (std::vector<std::string>{"update", "load", "show", "load", "show", "load"}));
    EXPECT_EQ(consent->answers,
              (std::vector<engine::ConsentAnswer>{engine::ConsentAnswer::Dismissed, engine::ConsentAnswer::Declined}));
}

TEST(ConsentFlow, AnErrorAtAnyStepIsLoggedOnceAndEndsTheFlow) {
    struct Case {
        // How many steps are answered without error before the failing one. With 2, the update and
        // the load succeed and the show gets the error, so three calls are on record.
        int okSteps;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, {"update"}},
        {1, {"update", "load"}},
        {2, {"update", "load", "show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.okSteps);
        testsupport::SceneHarness fresh;
        testing::UseShippedTuning();
        engine::LogCapture errors;
        auto service = std::make_shared<engine::ScriptedConsentService>();
        service->status = engine::ConsentStatus::Required;
        service->formAvailable = true;
        engine::Services::UseConsent(service);
        auto* started = engine::GameObject::Create("ConsentFlow")->AddComponent<ConsentFlow>();
        fresh.Frame();
        // Without a form view there is no button to press, so the show step is ended by Answer
        // like the other two.
        service->UseFormView(nullptr);
        for (int step = 0; step < c.okSteps; ++step) {
            service->Answer();
            fresh.Frame();
        }
        service->Answer("no network");
        fresh.Frame();
        EXPECT_EQ(started->CurrentStep(), Step::Failed);
        EXPECT_EQ(service->calls, c.calls);
        EXPECT_EQ(errors.Count("Consent: no network"), 1);
        // Ten idle frames give a retry the chance to show up in the calls.
        fresh.Frames(10);
        EXPECT_EQ(service->calls, c.calls) << "nothing more is asked this run";
    }
}

}  // namespace
}  // namespace game
