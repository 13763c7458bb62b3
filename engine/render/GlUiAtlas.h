#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/draw/Bitmap.h"
#include "engine/render/AtlasPacker.h"

namespace engine {

// The UI's bitmaps (the font atlas, icon sheets, small pictures) packed
// into one texture, so that neighbouring quads of different pictures still
// draw in one call: a software rasteriser pays dearly for each texture a
// frame switches to. Each bitmap keeps a one-pixel border copied from its
// edge, so filtering at its rim looks as it does in a texture of its own. A
// bitmap is uploaded when first seen and again when its revision changes;
// one that does not fit is left to its own texture, and at the end of that
// frame the atlas starts over, to be refilled with what is still drawn.
class GlUiAtlas {
public:
    // Maps a bitmap's own uv to the atlas: u' = u0 + u · uSize, likewise v.
    struct Area {
        float u0 = 0.0f;
        float v0 = 0.0f;
        float uSize = 0.0f;
        float vSize = 0.0f;
    };

    GlUiAtlas();
    ~GlUiAtlas();
    GlUiAtlas(GlUiAtlas&& other) noexcept;
    GlUiAtlas& operator=(GlUiAtlas&&) = delete;
    GlUiAtlas(const GlUiAtlas&) = delete;
    GlUiAtlas& operator=(const GlUiAtlas&) = delete;

    unsigned int Texture() const { return texture_; }
    // Where `bitmap` lies in the texture (null: a patch of plain white), or
    // nothing when it is too big or there is no room left for it.
    std::optional<Area> Find(const Bitmap* bitmap);
    // Call once a frame: forgets bitmaps not drawn for a while, and starts
    // over if something did not fit and room is held by what was not drawn.
    void EndFrame();

private:
    struct Entry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::uint32_t revision = 0;
        std::uint64_t lastUsed = 0;
    };

    bool Add(const Bitmap& bitmap, Entry& entry);
    Area AreaOf(const Entry& entry) const;
    void Restart();

    unsigned int texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    AtlasPacker packer_;
    Area white_;
    std::unordered_map<const Bitmap*, Entry> entries_;
    std::uint64_t frame_ = 0;
    bool overflowed_ = false;
    // Some room is held by bitmaps forgotten or moved.
    bool wasted_ = false;
};

}  // namespace engine
