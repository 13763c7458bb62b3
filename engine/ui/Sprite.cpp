/*
 * Builds a sprite and converts its pixel region to texture fractions.
 */
#include "engine/ui/Sprite.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<const Bitmap> texture, Region region)
    : name_(std::move(name)), texture_(std::move(texture)), region_(region) {}

Sprite::Uv Sprite::TextureCoordinates() const {
    // With no size to divide by, the default Uv covers the full 0 to 1 range.
    if (texture_ == nullptr || texture_->width <= 0 || texture_->height <= 0) {
        return {};
    }
    const auto w = static_cast<float>(texture_->width);
    const auto h = static_cast<float>(texture_->height);
    // In a texture 256 wide, x 64 and width 32 give u0 0.25 and u1 0.375.
    return {region_.x / w, region_.y / h, (region_.x + region_.width) / w, (region_.y + region_.height) / h};
}

}  // namespace engine
