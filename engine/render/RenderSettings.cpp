/*
 * Holds the scene-wide light and sky values behind static getters and setters. The rim light
 * starts clear, so outlines keep their colour until a scene sets one.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

ProcessStatic<Color> ambient{0.35f, 0.37f, 0.42f, 1.0f};
ProcessStatic<SkyGradient> sky;
ProcessStatic<Color> rim{Color::Clear()};

}  // namespace

Color RenderSettings::AmbientLight() { return ambient; }

void RenderSettings::SetAmbientLight(const Color& color) { ambient = color; }

const SkyGradient& RenderSettings::Sky() { return sky; }

void RenderSettings::SetSky(const SkyGradient& gradient) { sky = gradient; }

Color RenderSettings::RimLight() { return rim; }

void RenderSettings::SetRimLight(const Color& color) { rim = color; }

}  // namespace engine
