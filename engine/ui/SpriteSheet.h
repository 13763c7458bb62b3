#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace engine {

// One texture cut into named sprites, in the order they were added (the
// order `<sprite=N>` counts in).
class SpriteSheet {
public:
    explicit SpriteSheet(std::shared_ptr<Bitmap> texture) : texture_(std::move(texture)) {}

    const std::shared_ptr<Bitmap>& Texture() const { return texture_; }
    const Sprite& Add(std::string name, Sprite::Region region);
    const Sprite* Find(std::string_view name) const;
    const Sprite* At(int index) const;
    int Count() const { return static_cast<int>(sprites_.size()); }

private:
    std::shared_ptr<Bitmap> texture_;
    std::vector<Sprite> sprites_;
};

}  // namespace engine
