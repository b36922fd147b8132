#include "platform/render/gl_texture_cache.h"

namespace eng {

GLuint GLTextureCache::textureFor(const void* owner, uint64_t generation, const Pixels& pixels) {
    if (!owner) return 0;
    auto found = textures_.find(owner);
    if (found != textures_.end() && found->second.generation == generation) return found->second.texture;
    if (pixels.width <= 0 || pixels.height <= 0 || !pixels.rgba) return 0;
    GLuint texture = found != textures_.end() ? found->second.texture : 0;
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_[owner] = {texture, generation};
    return texture;
}

void GLTextureCache::forget(const void* owner) {
    auto found = textures_.find(owner);
    if (found == textures_.end()) return;
    glDeleteTextures(1, &found->second.texture);
    textures_.erase(found);
}

void GLTextureCache::clear() {
    for (auto& [owner, entry] : textures_) glDeleteTextures(1, &entry.texture);
    textures_.clear();
}

}  // namespace eng
