#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The strip along the top of the screen that holds the counters, the score and the pause button. Its boxes are
// laid out for a wide screen; on a narrower one (a square, a portrait phone) the strip is laid out at the width the
// boxes need and shrunk as a whole to the screen's, so they come closer and smaller together instead of overlapping.
class TopBarFit : public engine::Component {
public:
    // The narrowest canvas, in reference units, on which the boxes stand apart at full size.
    static constexpr float kLaidOutWidth = 1600.0f;
    static constexpr float kHeight = 260.0f;

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

// A top strip under `parent` (a node covering the screen) that keeps its boxes apart on any screen shape; place the
// boxes in it as if it were the screen's top edge.
engine::GameObject* AddTopBar(engine::GameObject& parent);

}  // namespace game
