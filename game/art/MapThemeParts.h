#pragma once

#include "game/art/MapTheme.h"
#include "game/art/MapThemeKit.h"

namespace game {

// Each map's own look and props, one file per map.
MapTheme YardTheme();
MapTheme RangeTheme();
MapTheme CanyonTheme();
MapTheme CarnivalTheme();

// Props go into `kit`; the ground is returned separately as its colour so the
// shared builder can give every map a "Ground" object.
engine::Color BuildYardProps(MapThemeKit& kit, const MapTheme& theme);
engine::Color BuildRangeProps(MapThemeKit& kit, const MapTheme& theme);
engine::Color BuildCanyonProps(MapThemeKit& kit, const MapTheme& theme);
engine::Color BuildCarnivalProps(MapThemeKit& kit, const MapTheme& theme);

}  // namespace game
