/*
 * Passes named events to the analytics service through one object that lives for the whole run.
 * The static Send creates that object on first use, and both LogEvent forms end in the one that
 * catches the service's exceptions, so callers need no handling of their own.
 */
#include "game/services/AnalyticsManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Services.h"

#include "game/core/RunSingleton.h"

namespace game {

AnalyticsManager& AnalyticsManager::Get() {
    if (AnalyticsManager* live = Instance->Get()) {
        return *live;
    }
    engine::GameObject* object = engine::GameObject::Create("AnalyticsManager");
    auto* manager = object->AddComponent<AnalyticsManager>();
    Instance = engine::Ref<AnalyticsManager>(manager);
    engine::DontDestroyOnLoad(object);
    return *manager;
}

void AnalyticsManager::Send(const std::string& name) { Get().LogEvent(name); }

void AnalyticsManager::Awake() { TakeRunSingleton(*this, Instance); }

void AnalyticsManager::Start() {
    // A duplicate sends nothing, nor does a manager whose Start runs while a scene other than 0 is
    // active.
    if (Instance->Get() == this && engine::Runtime::Current()->Scenes().ActiveSceneIndex() == 0) {
        LogEvent("T1_Splash");
    }
}

void AnalyticsManager::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsManager::LogEvent(const std::string& name, const engine::AnalyticsParams& params) {
    try {
        engine::Services::Analytics().LogEvent(name, params);
    } catch (const std::exception&) {
        // Analytics never get in the player's way.
    }
}

}  // namespace game
