#pragma once

#include "engine/core/Component.h"

namespace game {

// A twinkle: it fades out and in for ever at its own pace, or with `shouldFade` fades out once and goes.
class SparklingAnimation : public engine::Component {
public:
    float delay = 0.0f;
    bool shouldFade = false;
    // How long one fade of the twinkle takes, drawn when it starts so neighbouring sparkles fall out of step.
    float rand = 1.0f;

protected:
    void Start() override;
};

}  // namespace game
