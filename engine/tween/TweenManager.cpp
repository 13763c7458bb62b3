/*
 * Keeps the list of tweens and advances them in Update. Instance creates the manager on demand, on
 * an object that outlives scene loads. The list shares ownership of the tweeners, while callers
 * get weak pointers. Add only appends and Kill leaves the list alone, so entries go in one place,
 * the end of Update, and indexes hold while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The manager of the runtime that made it. The reference empties when that
// runtime ends, and the runtime pointer tells runtimes apart while both live.
struct TweenRegistration {
    Runtime* runtime = nullptr;
    Ref<TweenManager> manager;
};

TweenRegistration& RegisteredTweens() {
    static TweenRegistration registration;
    return registration;
}

}  // namespace

TweenManager* TweenManager::Existing() {
    const TweenRegistration& registration = RegisteredTweens();
    // A manager registered for another runtime is not handed out; Instance then makes a new one
    // and overwrites the registration.
    if (registration.runtime != Runtime::Current()) {
        return nullptr;
    }
    TweenManager* manager = registration.manager.Get();
    // A manager being destroyed counts as absent, so no new tween is added to it.
    return manager != nullptr && !manager->IsDestroying() ? manager : nullptr;
}

TweenManager* TweenManager::Instance() {
    if (TweenManager* manager = Existing()) {
        return manager;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    GameObject* holder = GameObject::Create("[Tweens]");
    runtime->DontDestroyOnLoad(holder);
    auto* manager = holder->AddComponent<TweenManager>();
    RegisteredTweens() = {runtime, manager};
    return manager;
}

std::weak_ptr<Tweener> TweenManager::Add(std::shared_ptr<Tweener> tweener) {
    tweens_.push_back(tweener);
    return tweener;
}

int TweenManager::Kill(const std::function<bool(const Tweener&)>& match, bool complete) {
    // Copied first: a completion callback may start or kill other tweens.
    const std::vector<std::shared_ptr<Tweener>> tweens = tweens_;
    int killed = 0;
    for (const auto& tweener : tweens) {
        // A callback earlier in this loop may have killed this one already; it is then not counted
        // again.
        if (tweener->IsAlive() && match(*tweener)) {
            tweener->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::Any(const std::function<bool(const Tweener&)>& match) const {
    for (const auto& tweener : tweens_) {
        if (tweener->IsAlive() && !tweener->HasLostTarget() && match(*tweener)) {
            return true;
        }
    }
    return false;
}

void TweenManager::Update() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Walked by index: callbacks may add tweens, which start next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that adds a tween can make the vector reallocate.
        const std::shared_ptr<Tweener> tweener = tweens_[i];
        // A tween that lost its target goes through even when it is not playable, so that Advance
        // still gets to see it.
        if (tweener->IsAlive() && (tweener->HasLostTarget() || tweener->IsPlayable())) {
            if (tweener->AsksForEveryFrame()) {
                FrameDemand::KeepFullRate();
            }
            tweener->Advance(tweener->UsesUnscaledTime() ? unscaled : scaled);
        }
    }
    std::erase_if(tweens_, [](const auto& tweener) { return !tweener->IsAlive(); });
}

}  // namespace engine
