/*
 * Get creates or refreshes a bitmap's texture and stamps its entry with the frame counter;
 * EndFrame advances that counter and deletes entries whose stamp has fallen too far behind.
 * Construction, destruction and both calls issue GL commands, so the context must be current
 * throughout.
 */
#include <epoxy/gl.h>

#include "engine/render/GlTextureCache.h"

namespace engine {
namespace {

// About ten seconds at 60 frames a second.
constexpr std::uint64_t kTextureIdleFrames = 600;

// Overwriting in place needs storage of exactly this size already allocated; otherwise the storage
// is allocated anew.
void Upload(GLuint texture, const Bitmap& bitmap, bool sameSize) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (sameSize) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.rgba.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.rgba.data());
    }
}

GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is ever filled, and GL's default minifying filter expects mipmaps, so without
    // this the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    white_ = NewTexture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [bitmap, entry] : entries_) {
        glDeleteTextures(1, &entry.texture);
    }
    glDeleteTextures(1, &white_);
}

unsigned int GlTextureCache::Get(const Bitmap* bitmap) {
    // Widening before multiplying keeps large sizes from overflowing int. A 2×2 bitmap needs 16
    // bytes; with fewer, GL would read past the buffer.
    const bool drawable = bitmap != nullptr && bitmap->width > 0 && bitmap->height > 0 &&
                          bitmap->rgba.size() >= static_cast<std::size_t>(bitmap->width) * bitmap->height * 4u;
    if (!drawable) {
        return white_;
    }
    auto [it, added] = entries_.try_emplace(bitmap);
    Entry& entry = it->second;
    if (added) {
        entry.texture = NewTexture();
    }
    if (added || entry.revision != bitmap->revision || entry.width != bitmap->width || entry.height != bitmap->height) {
        // The entry still holds the previous upload's size here, so it is updated only afterwards.
        Upload(entry.texture, *bitmap, !added && entry.width == bitmap->width && entry.height == bitmap->height);
        entry.revision = bitmap->revision;
        entry.width = bitmap->width;
        entry.height = bitmap->height;
    }
    entry.lastUsed = frame_;
    return entry.texture;
}

void GlTextureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Last used at frame 10, a texture survives when the counter reaches 610 and goes at 611.
        if (frame_ - it->second.lastUsed > kTextureIdleFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
