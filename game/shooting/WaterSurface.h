#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Floater;

// The level's water. Its sheet lies still at `height`, so it never dips under the ground it covers, while the
// floaters of the level feel a slow swell rise and fall about it and keep rocking however long the player aims.
class WaterSurface : public engine::Component {
public:
    float height = 0.0f;
    float swell = 0.0f;
    float period = 3.0f;

    // The level the floaters feel at this game time.
    float LevelAt(double seconds) const;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::Ref<Floater>> floaters_;
};

}  // namespace game
