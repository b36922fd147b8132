#pragma once
// GL textures made from RGBA pixels, kept per owner (a decoded picture) and
// made again when the owner's generation changes. Owners tell the cache when
// they go away, so a reused address never shows an old picture.

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace eng {

class GLTextureCache {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        const uint8_t* rgba = nullptr;  // rows bottom-up or top-down, as the owner stores them
    };

    // The owner's texture of that generation; made from the pixels when there
    // is none yet. 0 when there is none and the pixels are empty.
    GLuint textureFor(const void* owner, uint64_t generation, const Pixels& pixels);
    void forget(const void* owner);
    void clear();
    size_t size() const { return textures_.size(); }

private:
    struct Entry {
        GLuint texture = 0;
        uint64_t generation = 0;
    };
    std::unordered_map<const void*, Entry> textures_;
};

}  // namespace eng
