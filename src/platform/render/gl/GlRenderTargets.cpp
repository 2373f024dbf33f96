/*
 * Keeps one offscreen framebuffer per texture id. Bind looks up or builds the entry, leaves it
 * bound and cleared for drawing, and TextureName then hands out its colour texture for sampling.
 * CollectReleased drops entries whose id has left the texture registry. The GL calls, those of the
 * destructor included, need a current context.
 */
#include "platform/render/gl/GlRenderTargets.h"

#include <spdlog/spdlog.h>

#include "platform/render/gl/GlApi.h"

namespace engine {

GlRenderTargets::~GlRenderTargets() {
    for (auto& [id, target] : _targets) Delete(target);
}

// Resets the whole struct, size and failed flag included, so the next Bind of that entry builds it
// again.
void GlRenderTargets::Delete(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target = {};
}

bool GlRenderTargets::Bind(TextureId id, int width, int height, const Color& clear) {
    Target& t = _targets[id];
    if (t.framebuffer == 0 || t.width != width || t.height != height) {
        // Saved first because Delete clears the flag; without it a target that keeps failing would
        // log at each Bind.
        const bool failedBefore = t.failed;
        Delete(t);
        t.width = width;
        t.height = height;
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        // Allocates storage without contents; the clear at the end of Bind fills it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 exists, and GL's default minifying filter expects mipmaps, which would
        // leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            if (!failedBefore)
                spdlog::error("render target {}: the driver refuses a {}x{} framebuffer", id, width, height);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Delete(t);
            t.failed = true;
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    // The scissor test and the write masks also limit glClear, so state left by earlier draws
    // could leave part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

// Also 0 for a target whose framebuffer was refused, since Delete zeroed its names.
uint32_t GlRenderTargets::TextureName(TextureId id) const {
    auto it = _targets.find(id);
    return it == _targets.end() ? 0u : it->second.color;
}

void GlRenderTargets::CollectReleased() {
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (!Textures::Get(it->first)) {
            Delete(it->second);
            // erase returns the next entry, so the loop advances only in the other branch.
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
