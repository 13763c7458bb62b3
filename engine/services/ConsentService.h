#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// What the player did with a consent form: chose either way, or closed it without choosing.
enum class ConsentAnswer { Agreed, Declined, Dismissed };

// The error a consent step ended with; none when it went well.
using ConsentError = std::optional<std::string>;
// Called once a consent step is over. It may come on a thread of the service's own.
using ConsentDone = std::function<void(const ConsentError&)>;

struct ConsentRequest {
    bool underAgeOfConsent = false;
    // Testing: treat these devices (hashed identifiers) as if they were in the European Economic Area.
    std::vector<std::string> testDeviceHashes;
};

// Draws a consent form for a service that has none of its own (the desktop); `answered` runs on the main loop.
class ConsentFormView {
public:
    virtual ~ConsentFormView() = default;
    virtual void Open(std::function<void(ConsentAnswer)> answered) = 0;
};

// The ad network's user-consent service: whether this user must consent before personalised ads, and the form
// that asks. No step completes inside the call that starts it.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void RequestInfoUpdate(const ConsentRequest& request, ConsentDone done) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(ConsentDone done) = 0;
    // Shows the loaded form; `done` comes once the player has closed it.
    virtual void ShowForm(ConsentDone done) = 0;
    virtual ConsentStatus Status() const = 0;
    // Where a service without a form of its own shows one; a phone's library draws its own and ignores this.
    virtual void UseFormView(std::shared_ptr<ConsentFormView> view) = 0;
};

}  // namespace engine
