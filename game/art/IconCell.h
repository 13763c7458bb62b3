#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/math/Color.h"
#include "game/art/IconShapes.h"

namespace game {

// One square cell of an icon sheet that shapes are painted into, each over
// what is already there, with edges antialiased from the shape's distance.
class IconCell {
public:
    IconCell(engine::Bitmap& sheet, int left, int top, int size) : sheet_(sheet), left_(left), top_(top), size_(size) {}

    void Fill(const IconShape& shape, engine::Color color);

private:
    engine::Bitmap& sheet_;
    int left_;
    int top_;
    int size_;
};

}  // namespace game
