#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

// A hint of the guided first run: a gold pointer at the control to press next and a short line of advice beside
// it. It bobs towards the control so the eye finds it on a busy screen, and takes no clicks, so the control under
// it stays pressable. Built hidden; whoever knows the step shows it.
class TutorialHint : public engine::Component {
public:
    // Where the advice stands from the control: above it (the pointer points down at it), below, left or right.
    enum class Side { Above, Below, Left, Right };

    // `target` is the point of the control the pointer touches, in `parent`'s units from `anchor`; `bubble` is the
    // size of the advice, moved along the control's edge by `shift`.
    static engine::GameObject* Add(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                   engine::Vector2 target, Side side, const std::string& text, engine::Vector2 bubble,
                                   float shift = 0.0f);

    Side side = Side::Above;
    engine::Vector2 rest;

protected:
    void Update() override;
};

}  // namespace game
