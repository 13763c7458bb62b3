#pragma once

#include <memory>
#include <string>

#include "engine/draw/Bitmap.h"

namespace engine {

// A named region of a texture. The region is in texture pixels counted from
// the top-left corner, as the Bitmap stores its rows; the sprite shares
// ownership of the texture so an image keeps showing it however long it lives.
// A default sprite has no texture and draws as plain colour.
class Sprite {
public:
    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Texture coordinates of the region: u0/v0 at its top-left corner.
    struct Uv {
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 1.0f;
        float v1 = 1.0f;
    };

    Sprite() = default;
    Sprite(std::string name, std::shared_ptr<const Bitmap> texture, Region region);

    const std::string& Name() const { return name_; }
    const Bitmap* Texture() const { return texture_.get(); }
    const Region& Area() const { return region_; }
    bool Valid() const { return texture_ != nullptr; }
    float Width() const { return static_cast<float>(region_.width); }
    float Height() const { return static_cast<float>(region_.height); }
    float Aspect() const { return region_.height > 0 ? Width() / Height() : 1.0f; }
    Uv TextureCoordinates() const;

private:
    std::string name_;
    std::shared_ptr<const Bitmap> texture_;
    Region region_;
};

}  // namespace engine
