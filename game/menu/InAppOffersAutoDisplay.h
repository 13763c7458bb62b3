#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// The offers carousel: shows the slides under slidesContainer one at a time, each for slideDelay seconds of real
// time, the next sliding in from the right as the last leaves to the left. With checkInteraction only the slides whose
// group is interactable (their offer is still for sale) take part; when that set changes, or no slide is left, the
// round starts again from the first.
class InAppOffersAutoDisplay : public engine::Component {
public:
    engine::GameObject* slidesContainer = nullptr;
    float initDelay = 0.0f;
    float slideDelay = 3.0f;
    float slideOffPageAfter = 1.0f;
    bool checkInteraction = true;
    std::vector<engine::GameObject*> allSlides;
    int siblingIndex = 0;

    // The slide on screen, or null while none is kept.
    engine::GameObject* CurrentSlide() const;

protected:
    void OnEnable() override;

private:
    // Keeps the slides that take part, shows the first, hides the rest.
    void Gather();
    bool KeptSlidesChanged() const;
    // Moves the slide off to the left and hides it slideOffPageAfter seconds later.
    void TakeOffPage(engine::GameObject& slide);
    engine::Routine Cycle();
};

}  // namespace game
