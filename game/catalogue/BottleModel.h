#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/core/EnumNames.h"

namespace game {

// The silhouettes a bottle can be turned from.
enum class BottleShape : int32_t {
    Wine,
    Beer,
    Soda,
    Flask,
    Jug,
    Vial,
};

template <>
struct EnumTable<BottleShape> {
    using E = BottleShape;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Wine, "Wine"},
        {E::Beer, "Beer"},
        {E::Soda, "Soda"},
        {E::Flask, "Flask"},
        {E::Jug, "Jug"},
        {E::Vial, "Vial"},
    });
};

// One bottle model a level may set on its stands: the art code turns the shape and tints the glass.
struct BottleModel {
    std::string name;
    BottleShape shape = BottleShape::Wine;
    engine::Color glass;
};

}  // namespace game
