#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A hint that slides to its anchor, beats four times and then hides its parent. It plays once each time it is
// shown, never twice for one showing.
class DialogueFadeIn : public engine::Component {
public:
    float animDuration = 0.5f;
    // Raised when the beats end, before the parent hides: the guided run goes on to its next step.
    engine::Event<> finished;

protected:
    void OnEnable() override;
};

}  // namespace game
