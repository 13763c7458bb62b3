#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ConsentService.h"

namespace engine {

// Consent for tests: every step waits until the test answers it, and every call is recorded by name.
class ScriptedConsentService final : public ConsentService {
public:
    void RequestInfoUpdate(const ConsentRequest& request, ConsentDone done) override {
        calls.push_back("update");
        lastRequest = request;
        pending = std::move(done);
    }
    bool IsFormAvailable() const override { return formAvailable; }
    void LoadForm(ConsentDone done) override {
        calls.push_back("load");
        pending = std::move(done);
    }
    void ShowForm(ConsentDone done) override {
        calls.push_back("show");
        pending = std::move(done);
        if (view) {
            view->Open([this](ConsentAnswer answer) {
                answers.push_back(answer);
                if (answer != ConsentAnswer::Dismissed) {
                    status = ConsentStatus::Obtained;
                }
                Answer();
            });
        }
    }
    ConsentStatus Status() const override { return status; }
    void UseFormView(std::shared_ptr<ConsentFormView> chosen) override { view = std::move(chosen); }

    // Ends the step that is waiting, as the service would from a thread of its own.
    void Answer(const ConsentError& error = std::nullopt) {
        ConsentDone done = std::move(pending);
        pending = nullptr;
        if (done) {
            done(error);
        }
    }

    ConsentStatus status = ConsentStatus::NotRequired;
    bool formAvailable = false;
    std::vector<std::string> calls;
    std::vector<ConsentAnswer> answers;
    ConsentRequest lastRequest;
    ConsentDone pending;
    std::shared_ptr<ConsentFormView> view;
};

}  // namespace engine
