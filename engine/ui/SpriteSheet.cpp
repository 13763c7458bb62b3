/*
 * Holds a sheet's sprites in one vector and searches it in order, so the first of two equal names
 * is found.
 */
#include "engine/ui/SpriteSheet.h"

#include <algorithm>

namespace engine {

// Growing the vector may move its sprites, so references and pointers to them hold only until the
// next Add.
const Sprite& SpriteSheet::Add(std::string name, Sprite::Region region) {
    sprites_.emplace_back(std::move(name), texture_, region);
    return sprites_.back();
}

const Sprite* SpriteSheet::Find(std::string_view name) const {
    auto found = std::find_if(sprites_.begin(), sprites_.end(), [&](const Sprite& s) { return s.Name() == name; });
    return found == sprites_.end() ? nullptr : &*found;
}

const Sprite* SpriteSheet::At(int index) const {
    return index >= 0 && index < Count() ? &sprites_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace engine
