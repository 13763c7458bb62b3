#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
}

namespace game {

// A flag waving by flip-book: every 1/`fps` s each of its images shows the next picture, back to the first after the
// last.
class FlagAnimation : public engine::Component {
public:
    float fps = 10.0f;
    std::vector<engine::Sprite> flags;
    std::vector<engine::Image*> flagImages;
    int index = 0;

    FlagAnimation();

protected:
    void Start() override;

private:
    void ShowNextFlag();
};

}  // namespace game
