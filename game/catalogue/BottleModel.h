#pragma once

#include <string>

#include "engine/math/Color.h"

namespace game {

// The silhouettes a bottle can be turned from.
enum class BottleShape {
    Wine,
    Beer,
    Soda,
    Flask,
    Jug,
    Vial,
};

// One bottle model a level may set on its stands: the art code turns the shape and tints the glass.
struct BottleModel {
    std::string name;
    BottleShape shape = BottleShape::Wine;
    engine::Color glass;
};

}  // namespace game
