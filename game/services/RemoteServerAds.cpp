/*
 * Asks a web service once whether interstitials may be shown and counts menu actions against the
 * answer. Start waits a moment, DelayStart checks the address and starts FetchAdStatus, and that
 * routine retries until ReadAdStatus accepts a reply or the attempts run out. The answer lands in
 * the shared ConfigAd, which MenuCounterAd reads when it decides whether to show an ad. The base
 * address and package id must be set before DelayStart runs, since they are read there once.
 */
#include "game/services/RemoteServerAds.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "engine/services/HttpClient.h"
#include "engine/services/IntentsService.h"
#include "engine/services/Services.h"
#include "game/core/RunSingleton.h"
#include "game/services/AdsController.h"

namespace game {
namespace {

constexpr float kStepSeconds = 0.3f;

bool IsHttps(const std::string& address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = address[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kScheme[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

RemoteServerAds& RemoteServerAds::Get() {
    if (RemoteServerAds* live = instance->Get()) {
        return *live;
    }
    engine::GameObject* object = engine::GameObject::Create("RemoteServerAds");
    auto* created = object->AddComponent<RemoteServerAds>();
    return *created;
}

void RemoteServerAds::Awake() {
    // Invoke finds the method by this name, so it must be bound before Start asks for it.
    BindMethod("DelayStart", &RemoteServerAds::DelayStart);
    TakeRunSingleton(*this, instance);
}

void RemoteServerAds::Start() { Invoke("DelayStart", kStepSeconds); }

void RemoteServerAds::OnDestroy() { ReleaseRunSingleton(*this, instance); }

void RemoteServerAds::DelayStart() {
    const std::string& base = baseUrl.Get();
    if (base.empty()) {
        engine::Log::Info("No remote ad address is set; interstitials stay off");
        return;
    }
    if (!IsHttps(base)) {
        engine::Log::Warning("The remote ad address must be https; nothing is asked and interstitials stay off: " +
                             base);
        return;
    }
    // The package id is percent-encoded so that a character such as "/" or "?" in it cannot change
    // the shape of the address.
    const std::string address = base + engine::PercentEncoded(packageId.Get());
    engine::Log::Info("Full API URL: " + address);
    StartCoroutine(FetchAdStatus(address));
}

// The address is taken by value because the routine outlives DelayStart, whose local string is
// gone after the first wait.
engine::Routine RemoteServerAds::FetchAdStatus(std::string address) {
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        co_await engine::WaitForSeconds{kStepSeconds};
        co_await engine::WaitForSeconds{kStepSeconds};
        // Shared with the request, so a reply that comes after this routine has gone writes into nothing of ours.
        auto reply = std::make_shared<std::optional<engine::HttpReply>>();
        engine::Services::Http().Get(address, [reply](const engine::HttpReply& arrived) { *reply = arrived; });
        // A plain pointer: this compiler mishandles a wait's lambda that holds a shared pointer.
        const std::optional<engine::HttpReply>* arrived = reply.get();
        // This wait has no limit of its own: the routine moves on only when the request's callback
        // has filled the reply.
        co_await engine::WaitUntil{[arrived] { return arrived->has_value(); }};
        co_await engine::WaitForSeconds{kStepSeconds};
        std::string failure;
        // Tests whether there is an answer, not what it says: a reply of false is a good answer
        // too, and ends the attempts.
        if (const std::optional<bool> status = ReadAdStatus(**reply, failure)) {
            ConfigAd = *status;
            engine::Log::Info(std::string("Ad_Status fetched from server: ") + (*status ? "True" : "False"));
            co_return;
        }
        engine::Log::Warning("Error fetching ad status: " + failure + " (attempt " + std::to_string(attempt) + " of " +
                             std::to_string(kMaxAttempts) + ")");
        // No wait follows the last failure; the routine simply ends and ConfigAd keeps the value
        // it had.
        if (attempt < kMaxAttempts) {
            co_await engine::WaitForSeconds{kRetrySeconds};
        }
    }
}

std::optional<bool> RemoteServerAds::ReadAdStatus(const engine::HttpReply& reply, std::string& failure) {
    if (!reply.connected) {
        failure = reply.error;
        return std::nullopt;
    }
    // An error page can carry any body; only a success is read.
    if (!reply.IsSuccess()) {
        failure = "the server answered with HTTP status " + std::to_string(reply.status);
        return std::nullopt;
    }
    engine::DataProblems problems;
    const engine::JsonValue document = engine::JsonValue::Parse(reply.body, "the reply", problems);
    if (!problems.Empty()) {
        failure = problems.Lines().front();
        return std::nullopt;
    }
    const engine::JsonValue status = document.Field("Ad_Status");
    if (!status.IsBool()) {
        failure = "the reply's \"Ad_Status\" is " + status.KindName() + ", not true/false";
        return std::nullopt;
    }
    return status.AsBool();
}

void RemoteServerAds::MenuCounterAd() {
    MenuBtnCounter += 1;
    // With the switch on, counts 1 to 3 pass quietly and the fourth shows the ad and starts over.
    // With it off the count keeps growing, so the first action after it turns on shows one at
    // once.
    if (MenuBtnCounter > 3 && ConfigAd) {
        AdsController::Get().ShowInterstitialAd(false);
        MenuBtnCounter = 0;
    }
}

void RemoteServerAds::OnRewardedVideoClosed() {
    // A count of 0 or 1 is left as it is; from 2 upwards it goes back to 0.
    if (MenuBtnCounter > 1) {
        MenuBtnCounter = 0;
    }
}

}  // namespace game
