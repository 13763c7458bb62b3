/*
 * Keeps an off-screen colour and depth buffer that the scene can be drawn into at one size and
 * then stretched onto another framebuffer. Bind comes first and builds the buffers when needed;
 * BlitTo copies the colour out. All of it, the destructor included, needs the GL context to be
 * current.
 */
#include <epoxy/gl.h>

#include "engine/render/GlFrameTarget.h"

#include "engine/core/Log.h"

namespace engine {

GlFrameTarget::~GlFrameTarget() { Release(); }

bool GlFrameTarget::Bind(int width, int height) {
    if (failed_) {
        return false;
    }
    // Storage is rebuilt only for a new size; otherwise the existing buffers are just bound again.
    if (framebuffer_ == 0 || width != width_ || height != height_) {
        Release();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Without it the scene is simply drawn at full size, which every level of graphics can do.
            Log::Warning("Renderer: no off-screen frame for a lower resolution; the scene is drawn at full size");
            // Release leaves failed_ alone, so once set, later calls return false at the top
            // instead of trying and warning every frame.
            Release();
            failed_ = true;
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void GlFrameTarget::BlitTo(unsigned int framebuffer, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Linear filtering smooths the stretch and is allowed because only colour is copied; a depth
    // blit would require GL_NEAREST.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void GlFrameTarget::Release() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
    }
    // Zeroed names make a second Release harmless and force the next Bind to build anew.
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

}  // namespace engine
