#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
struct HttpReply;
}  // namespace engine

namespace game {

// The remote switch for interstitials and the rectangle banner: once a run it asks the makers' service whether
// interstitials are on. Until a good answer arrives, and whenever none does, the switch reads as off. It also counts
// the menu's actions and shows an interstitial on every fourth while the switch is on.
class RemoteServerAds : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<RemoteServerAds>> instance{};
    static inline engine::ProcessStatic<bool> ConfigAd{false};
    // The service's https base address, ending where the package id goes; empty asks nothing.
    static inline engine::ProcessStatic<std::string, engine::StaticScope::Program> baseUrl{};
    static inline engine::ProcessStatic<std::string, engine::StaticScope::Program> packageId{};

    // One failure and two retries, a minute apart.
    static constexpr int kMaxAttempts = 3;
    static constexpr float kRetrySeconds = 60.0f;

    int MenuBtnCounter = 0;

    // The live switch; the first call of a run creates it, kept alive across scene loads.
    static RemoteServerAds& Get();

    void DelayStart();
    void MenuCounterAd();
    // A video just watched counts as the player's ad for now: the menu's count starts again.
    void OnRewardedVideoClosed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FetchAdStatus(std::string address);
    // The reply's switch value, or why the reply does not count.
    static std::optional<bool> ReadAdStatus(const engine::HttpReply& reply, std::string& failure);
};

}  // namespace game
