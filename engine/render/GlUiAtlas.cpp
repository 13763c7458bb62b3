#include <epoxy/gl.h>

#include "engine/render/GlUiAtlas.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// 16 MB of texture, room for the font atlas and an icon sheet together;
// every OpenGL ES 3 device can hold it.
constexpr int kPreferredSize = 2048;
// About ten seconds at 60 frames a second.
constexpr std::uint64_t kIdleFrames = 600;
// The border each bitmap gets on every side.
constexpr int kBorder = 1;

bool Drawable(const Bitmap& bitmap) {
    return bitmap.width > 0 && bitmap.height > 0 &&
           bitmap.rgba.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height * 4u;
}

// The bitmap with its edge pixels repeated once all round.
std::vector<std::uint8_t> Bordered(const Bitmap& bitmap) {
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4u);
    for (int y = 0; y < height; ++y) {
        const int sourceY = std::clamp(y - kBorder, 0, bitmap.height - 1);
        for (int x = 0; x < width; ++x) {
            const int sourceX = std::clamp(x - kBorder, 0, bitmap.width - 1);
            std::copy_n(bitmap.Pixel(sourceX, sourceY), 4, &out[(static_cast<std::size_t>(y) * width + x) * 4u]);
        }
    }
    return out;
}

void Upload(int x, int y, int width, int height, const std::uint8_t* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

int AtlasSize() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(kPreferredSize, static_cast<int>(largest));
}

}  // namespace

GlUiAtlas::GlUiAtlas() : size_(AtlasSize()), packer_(size_, size_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_, size_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Restart();
}

GlUiAtlas::~GlUiAtlas() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

GlUiAtlas::GlUiAtlas(GlUiAtlas&& other) noexcept
    : texture_(std::exchange(other.texture_, 0)),
      size_(other.size_),
      packer_(std::move(other.packer_)),
      white_(other.white_),
      entries_(std::move(other.entries_)),
      frame_(other.frame_),
      overflowed_(other.overflowed_),
      wasted_(other.wasted_) {}

void GlUiAtlas::Restart() {
    entries_.clear();
    packer_.Clear();
    overflowed_ = false;
    wasted_ = false;
    // Plain colour samples the middle of a white 3 × 3 patch.
    const std::optional<AtlasPacker::Spot> spot = packer_.Place(3, 3);
    if (spot) {
        const std::vector<std::uint8_t> white(3 * 3 * 4, 255);
        glBindTexture(GL_TEXTURE_2D, texture_);
        Upload(spot->x, spot->y, 3, 3, white.data());
        const float size = static_cast<float>(size_);
        white_ = {(static_cast<float>(spot->x) + 1.5f) / size, (static_cast<float>(spot->y) + 1.5f) / size, 0.0f, 0.0f};
    }
}

GlUiAtlas::Area GlUiAtlas::AreaOf(const Entry& entry) const {
    const float size = static_cast<float>(size_);
    return {static_cast<float>(entry.x) / size, static_cast<float>(entry.y) / size,
            static_cast<float>(entry.width) / size, static_cast<float>(entry.height) / size};
}

bool GlUiAtlas::Add(const Bitmap& bitmap, Entry& entry) {
    const bool sameSize = entry.width == bitmap.width && entry.height == bitmap.height;
    if (!sameSize) {
        const std::optional<AtlasPacker::Spot> spot =
            packer_.Place(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
        if (!spot) {
            return false;
        }
        entry.x = spot->x + kBorder;
        entry.y = spot->y + kBorder;
        entry.width = bitmap.width;
        entry.height = bitmap.height;
    }
    const std::vector<std::uint8_t> pixels = Bordered(bitmap);
    glBindTexture(GL_TEXTURE_2D, texture_);
    Upload(entry.x - kBorder, entry.y - kBorder, bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder,
           pixels.data());
    entry.revision = bitmap.revision;
    return true;
}

std::optional<GlUiAtlas::Area> GlUiAtlas::Find(const Bitmap* bitmap) {
    // Nothing to show draws plain, as a texture of its own would.
    if (bitmap == nullptr || !Drawable(*bitmap)) {
        return white_;
    }
    // Half the atlas at most, so one big picture cannot crowd out the rest.
    const int largest = size_ / 2;
    if (bitmap->width > largest || bitmap->height > largest) {
        return std::nullopt;
    }
    auto [it, added] = entries_.try_emplace(bitmap);
    Entry& entry = it->second;
    const bool current =
        !added && entry.revision == bitmap->revision && entry.width == bitmap->width && entry.height == bitmap->height;
    if (!added && !current && (entry.width != bitmap->width || entry.height != bitmap->height)) {
        // Its old place stays taken until the atlas starts over.
        entry = Entry{};
        wasted_ = true;
    }
    if (!current && !Add(*bitmap, entry)) {
        entries_.erase(it);
        overflowed_ = true;
        return std::nullopt;
    }
    entry.lastUsed = frame_;
    return AreaOf(entry);
}

void GlUiAtlas::EndFrame() {
    // Starting over helps only if some of the room is held by what this frame did not draw.
    const bool stale =
        std::any_of(entries_.begin(), entries_.end(), [&](const auto& item) { return item.second.lastUsed != frame_; });
    ++frame_;
    if (overflowed_ && (stale || wasted_)) {
        Restart();
        return;
    }
    overflowed_ = false;
    if (std::erase_if(entries_, [&](const auto& item) { return frame_ - item.second.lastUsed > kIdleFrames; }) > 0) {
        wasted_ = true;
    }
}

}  // namespace engine
