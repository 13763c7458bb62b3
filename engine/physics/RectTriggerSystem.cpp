/*
 * Keeps the enabled triggers and the pairs that overlapped at the last check, and once a frame
 * compares that list with a fresh one to report what changed. Triggers add and remove themselves
 * as they are switched on and off, and a removal ends its pairs without waiting for the next
 * check. Handlers run in the middle of this work and may change both lists, so notifications walk
 * local copies.
 */
#include "engine/physics/RectTriggerSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/physics/RectTrigger2D.h"

namespace engine {
namespace {

struct TriggerRegistration {
    Runtime* runtime = nullptr;
    Ref<RectTriggerSystem> system;
};

TriggerRegistration& RegisteredTriggers() {
    static TriggerRegistration registration;
    return registration;
}

}  // namespace

RectTriggerSystem* RectTriggerSystem::Existing() {
    const TriggerRegistration& registration = RegisteredTriggers();
    // The registration is static and can outlast a runtime, so one made for another runtime counts
    // as none.
    if (registration.runtime != Runtime::Current()) {
        return nullptr;
    }
    RectTriggerSystem* system = registration.system.Get();
    return system != nullptr && !system->IsDestroying() ? system : nullptr;
}

RectTriggerSystem* RectTriggerSystem::Instance() {
    if (RectTriggerSystem* system = Existing()) {
        return system;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    GameObject* holder = GameObject::Create("[RectTriggers]");
    runtime->DontDestroyOnLoad(holder);
    auto* system = holder->AddComponent<RectTriggerSystem>();
    RegisteredTriggers() = {runtime, system};
    return system;
}

void RectTriggerSystem::Add(RectTrigger2D& trigger) {
    if (std::find(triggers_.begin(), triggers_.end(), &trigger) == triggers_.end()) {
        triggers_.emplace_back(&trigger);
    }
}

void RectTriggerSystem::Remove(RectTrigger2D& trigger) {
    std::erase(triggers_, Ref<RectTrigger2D>(&trigger));
    // Pairs are taken out of the list before anyone is told, so a handler that removes another
    // trigger cannot disturb this loop or end the same pair twice.
    std::vector<Pair> ended;
    std::erase_if(overlapping_, [&](const Pair& pair) {
        const bool involved = pair.a == &trigger || pair.b == &trigger;
        if (involved) {
            ended.push_back(pair);
        }
        return involved;
    });
    for (const Pair& pair : ended) {
        RectTrigger2D* other = pair.a == &trigger ? pair.b.Get() : pair.a.Get();
        if (other != nullptr) {
            other->NotifyExit(trigger);
        }
    }
}

void RectTriggerSystem::LateUpdate() {
    // Dead references go first: the loop below dereferences each one, and rects[i] must belong to
    // triggers_[i].
    std::erase_if(triggers_, [](const Ref<RectTrigger2D>& trigger) { return !trigger; });
    std::vector<Rect> rects;
    rects.reserve(triggers_.size());
    for (const Ref<RectTrigger2D>& trigger : triggers_) {
        rects.push_back(trigger->PixelRect());
    }
    std::vector<Pair> now;
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        // Starting at i + 1 tests each pair once and never a trigger against itself: three
        // triggers give (0,1), (0,2) and (1,2).
        for (std::size_t j = i + 1; j < triggers_.size(); ++j) {
            if (rects[i].Overlaps(rects[j])) {
                now.push_back({triggers_[i], triggers_[j]});
            }
        }
    }
    const auto contains = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
            return (p.a == pair.a && p.b == pair.b) || (p.a == pair.b && p.b == pair.a);
        });
    };
    // The new list is in place before any handler runs, so a Remove from inside one edits the
    // current pairs.
    const std::vector<Pair> before = std::exchange(overlapping_, now);
    for (const Pair& pair : before) {
        // Both ends are checked because an earlier handler may have destroyed one of them.
        if (!contains(now, pair) && pair.a && pair.b) {
            pair.a->NotifyExit(*pair.b);
            pair.b->NotifyExit(*pair.a);
        }
    }
    for (const Pair& pair : now) {
        if (!contains(before, pair) && pair.a && pair.b) {
            pair.a->NotifyEnter(*pair.b);
            pair.b->NotifyEnter(*pair.a);
        }
    }
}

}  // namespace engine
