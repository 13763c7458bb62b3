#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

// The menu's side of the guided first run. Its steps are called by the menu's own buttons as the player goes from
// PLAY through the gun and mode panels to level 1; each raises a notification that the menu's controller answers
// by showing the next hint and dimming what is off the road. SKIP ends the tutorial for good.
class MainMenuTutorial : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<MainMenuTutorial>> Instance{};
    static inline engine::ProcessStatic<engine::Event<>> SetSubStartTutorialEvent{};
    static inline engine::ProcessStatic<engine::Event<>> SetSubDefaultTutorialEvent{};
    static inline engine::ProcessStatic<engine::Event<>> TutorialPlayEvent{};
    static inline engine::ProcessStatic<engine::Event<>> TutorialGunSelectEvent{};
    static inline engine::ProcessStatic<engine::Event<>> TutorialInModeEvent{};
    static inline engine::ProcessStatic<engine::Event<>> TutorialModeBackEvent{};
    static inline engine::ProcessStatic<engine::Event<>> TutorialRevolverSelectEvent{};

    // Set by the scene.
    engine::GameObject* skipTutorial = nullptr;
    engine::CanvasGroup* TopIconBar_CanvasGroup = nullptr;

    void TutorialPlay();
    void TutorialGunSelect();
    void TutorialInMode();
    void TutorialModeBack();
    void TutorialRevolverSelect();
    void SkipTutorialButton();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The menu as it is without the tutorial: every hint hidden, every group usable, no skip button.
    void DefaultState();
    engine::Routine OpenWheelOnceMenuIsUp();
};

}  // namespace game
