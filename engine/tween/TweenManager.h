#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Runs every tween of the world once per frame. It lives on a hidden object
// that survives scene loads, made the first time a tween is started, so no
// scene has to remember to add it; a new runtime (a test's fresh process)
// gets a new one.
class TweenManager final : public Component {
public:
    // The current runtime's manager, made on first use; null with no runtime.
    static TweenManager* Instance();
    // The current runtime's manager if one has been made.
    static TweenManager* Existing();

    std::weak_ptr<Tweener> Add(std::shared_ptr<Tweener> tweener);
    // Kills the tweens `match` accepts; how many it killed.
    int Kill(const std::function<bool(const Tweener&)>& match, bool complete);
    bool Any(const std::function<bool(const Tweener&)>& match) const;

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<Tweener>> tweens_;
};

}  // namespace engine
