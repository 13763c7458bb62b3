#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Runtime;

// The scene's sun: a directional light shining along its object's forward.
// Only the first enabled light counts; the rest of the lighting is the
// ambient colour of RenderSettings.
class Light : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    Vector3 Direction() const;

    static Light* FindSun(const Runtime& runtime);

private:
    Color color_ = Color::White();
    float intensity_ = 1.0f;
};

}  // namespace engine
