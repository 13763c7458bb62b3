#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// An endless level has no last target to clear: its end is the wave it reached and the points scored by then.
// Written each time the result panel shows, so a panel shown again after a continued run tells the new end.
class InfiniteRunSummary : public engine::Component {
public:
    engine::Text* text = nullptr;
    // A run that fell short also says what one star needed.
    bool withStarScore = false;

protected:
    // The text is handed over after the component is added, so the first writing waits for Start.
    void Start() override { Show(); }
    void OnEnable() override { Show(); }

private:
    void Show();
};

}  // namespace game
