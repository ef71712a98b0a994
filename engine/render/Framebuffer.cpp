/*
 * Makes a texture the target of OpenGL's drawing through a framebuffer object of its own, which
 * the constructor leaves bound. A stencil buffer of the texture's size joins it at once or when
 * bindFor first gets a list that clips by stencil, and stays until the destructor deletes both.
 */
#include "engine/render/Framebuffer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::graphics {

Framebuffer::Framebuffer(Texture& texture, Stencil stencil)
    : width_(texture.getPixelsWide()), height_(texture.getPixelsHigh()) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    if (stencil == Stencil::Now) addStencil();
    verify(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "Cannot draw into a texture");
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &framebuffer_);
    if (stencil_ != 0) glDeleteRenderbuffers(1, &stencil_);
}

void Framebuffer::bindFor(const DrawList& list) {
    bind();
    // addStencil attaches to whatever framebuffer is bound, so bind must come first. The test for
    // 0 keeps a second such list from making another buffer.
    if (stencil_ == 0 && clipsByStencil(list)) addStencil();
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

bool Framebuffer::clipsByStencil(const DrawList& list) {
    return std::ranges::any_of(list.getBatches(), [](const DrawList::Batch& batch) {
        return batch.state.clip.stencilLevel != 0 || batch.state.clip.stencilWrite != StencilWrite::None;
    });
}

void Framebuffer::addStencil() {
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

}  // namespace engine::graphics
