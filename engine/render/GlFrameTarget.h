#pragma once

namespace engine {

// An off-screen frame (colour and depth) to draw into and then stretch onto another frame buffer. It is made on
// first use and made again when the size asked for changes.
class GlFrameTarget {
public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Binds the frame for drawing at `width` × `height`; false (after one log line) when the driver cannot make it.
    bool Bind(int width, int height);
    // Stretches the frame's colour, smoothed, over `width` × `height` of `framebuffer`.
    void BlitTo(unsigned int framebuffer, int width, int height) const;

private:
    void Release();

    unsigned int framebuffer_ = 0;
    unsigned int colour_ = 0;
    unsigned int depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
};

}  // namespace engine
