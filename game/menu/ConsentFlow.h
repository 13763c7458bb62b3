#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/ConsentService.h"

namespace game {

// Asks the ad network's consent service, once when its scene starts, whether this player must give consent and,
// while they must, keeps showing the consent form. The ads do not wait for it: any error ends the flow for this run
// with one log line, and the game and its ads go on.
class ConsentFlow : public engine::Component {
public:
    enum class Step { Requesting, Loading, Showing, Done, Failed };

    // The devices that see the form as if they were in the European Economic Area (hashed identifiers).
    std::vector<std::string> testDeviceHashes;

    Step CurrentStep() const { return step_; }

protected:
    void Start() override;

private:
    using Handler = void (ConsentFlow::*)(const engine::ConsentError&);

    void OnConsentInfoUpdated(const engine::ConsentError& error);
    void LoadConsentForm();
    void OnLoadConsentForm(const engine::ConsentError& error);
    void OnShowForm(const engine::ConsentError& error);
    // Logs the error and ends the flow; false when there is none.
    bool EndsOnError(const engine::ConsentError& error);
    // The service may answer on a thread of its own; the answer is handled on the main loop, if the flow is still
    // there.
    engine::ConsentDone OnMainLoop(Handler handler);

    Step step_ = Step::Requesting;
};

}  // namespace game
