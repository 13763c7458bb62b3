#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTrigger2D;

// Pairs up the runtime's enabled 2D triggers once a frame and reports the
// pairs that began or ended overlapping. It lives on a hidden object made
// the first time a trigger is enabled. UI scenes hold a handful of
// triggers, so every pair is tested.
class RectTriggerSystem final : public Component {
public:
    static RectTriggerSystem* Instance();
    static RectTriggerSystem* Existing();

    void Add(RectTrigger2D& trigger);
    // Ends the trigger's pairs at once, telling the other sides.
    void Remove(RectTrigger2D& trigger);

protected:
    void LateUpdate() override;

private:
    struct Pair {
        Ref<RectTrigger2D> a;
        Ref<RectTrigger2D> b;
    };

    std::vector<Ref<RectTrigger2D>> triggers_;
    std::vector<Pair> overlapping_;
};

}  // namespace engine
