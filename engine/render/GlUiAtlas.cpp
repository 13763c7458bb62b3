#include <epoxy/gl.h>

#include "engine/render/GlUiAtlas.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// 8 MB of texture: room for the font atlas and an icon sheet side by side,
// each with its border, and the white patch. Every OpenGL ES 3 device can
// hold it, and each megabyte of it is held twice (the software rasteriser
// keeps its own copy in the process).
constexpr int kPreferredWidth = 2048;
constexpr int kPreferredHeight = 1024;
// About ten seconds at 60 frames a second.
constexpr std::uint64_t kAtlasIdleFrames = 600;
// The border each bitmap gets on every side.
constexpr int kBorder = 1;
static_assert(kBorder == 1, "the border goes up as strips one pixel thick");

bool Drawable(const Bitmap& bitmap) {
    return bitmap.width > 0 && bitmap.height > 0 &&
           bitmap.rgba.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height * 4u;
}

// A line of the bitmap's pixels from (x, y) onwards, across or down, with
// positions past its edge taking the nearest edge pixel: the border's strips.
std::vector<std::uint8_t> Strip(const Bitmap& bitmap, int x, int y, int count, bool across) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(count) * 4u);
    for (int i = 0; i < count; ++i) {
        const int sourceX = std::clamp(across ? x + i : x, 0, bitmap.width - 1);
        const int sourceY = std::clamp(across ? y : y + i, 0, bitmap.height - 1);
        std::copy_n(bitmap.Pixel(sourceX, sourceY), 4, &out[static_cast<std::size_t>(i) * 4u]);
    }
    return out;
}

void Upload(int x, int y, int width, int height, const std::uint8_t* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// The bitmap at (x, y) with its edge pixels repeated once all round. The
// pixels go up straight from the bitmap and the border as four thin strips,
// rather than through a bordered copy as big as the bitmap.
void UploadBordered(const Bitmap& bitmap, int x, int y) {
    Upload(x, y, bitmap.width, bitmap.height, bitmap.rgba.data());
    const int across = bitmap.width + 2 * kBorder;
    Upload(x - kBorder, y - kBorder, across, 1, Strip(bitmap, -kBorder, 0, across, true).data());
    Upload(x - kBorder, y + bitmap.height, across, 1, Strip(bitmap, -kBorder, bitmap.height - 1, across, true).data());
    Upload(x - kBorder, y, 1, bitmap.height, Strip(bitmap, 0, 0, bitmap.height, false).data());
    Upload(x + bitmap.width, y, 1, bitmap.height, Strip(bitmap, bitmap.width - 1, 0, bitmap.height, false).data());
}

int LargestTexture() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return static_cast<int>(largest);
}

}  // namespace

GlUiAtlas::GlUiAtlas()
    : width_(std::min(kPreferredWidth, LargestTexture())),
      height_(std::min(kPreferredHeight, LargestTexture())),
      packer_(width_, height_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Restart();
}

GlUiAtlas::~GlUiAtlas() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

GlUiAtlas::GlUiAtlas(GlUiAtlas&& other) noexcept
    : texture_(std::exchange(other.texture_, 0)),
      width_(other.width_),
      height_(other.height_),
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
        white_ = {(static_cast<float>(spot->x) + 1.5f) / static_cast<float>(width_),
                  (static_cast<float>(spot->y) + 1.5f) / static_cast<float>(height_), 0.0f, 0.0f};
    }
}

GlUiAtlas::Area GlUiAtlas::AreaOf(const Entry& entry) const {
    const auto width = static_cast<float>(width_);
    const auto height = static_cast<float>(height_);
    return {static_cast<float>(entry.x) / width, static_cast<float>(entry.y) / height,
            static_cast<float>(entry.width) / width, static_cast<float>(entry.height) / height};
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
    glBindTexture(GL_TEXTURE_2D, texture_);
    UploadBordered(bitmap, entry.x, entry.y);
    entry.revision = bitmap.revision;
    return true;
}

std::optional<GlUiAtlas::Area> GlUiAtlas::Find(const Bitmap* bitmap) {
    // Nothing to show draws plain, as a texture of its own would.
    if (bitmap == nullptr || !Drawable(*bitmap)) {
        return white_;
    }
    // Half the atlas's width at most, so one big picture cannot crowd out the rest.
    if (bitmap->width > width_ / 2 || bitmap->height > height_) {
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
    if (std::erase_if(entries_, [&](const auto& item) { return frame_ - item.second.lastUsed > kAtlasIdleFrames; }) >
        0) {
        wasted_ = true;
    }
}

}  // namespace engine
