#pragma once
// GL textures made from RGBA pixels, kept per owner (a decoded picture) and
// made again when the owner's generation changes. Owners tell the cache when
// they go away, so a reused address never shows an old picture. A big
// picture can go up a band of rows at a time over several frames; one that
// is drawn before it is all up is finished first, so no frame ever shows
// part of a picture.

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>

namespace eng {

class GLTextureCache {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        const uint8_t* rgba = nullptr;  // rows bottom-up or top-down, as the owner stores them
    };

    // The owner's texture of that generation, all of it up; made from the
    // pixels when there is none yet. 0 when there is none and no pixels.
    GLuint textureFor(const void* owner, uint64_t generation, const Pixels& pixels);
    // Makes the owner's texture and puts its rows up over the coming calls of
    // continueUploads; `whenUp` is called once they all are. The pixels must
    // stay until then.
    void uploadInBands(const void* owner, uint64_t generation, const Pixels& pixels, std::function<void()> whenUp);
    // Puts up to about `bytes` of rows up, oldest picture first (at least one band).
    void continueUploads(size_t bytes);
    bool hasUploadsUnderWay() const { return !underWay_.empty(); }
    void forget(const void* owner);
    void clear();
    size_t size() const { return textures_.size(); }

private:
    struct Entry {
        GLuint texture = 0;
        uint64_t generation = 0;
        // While rows are still to go up.
        Pixels pixels;
        int rowsUp = 0;
        std::function<void()> whenUp;
    };
    static void putRows(Entry& entry, int rows);
    static void finish(Entry& entry);

    std::unordered_map<const void*, Entry> textures_;
    std::deque<const void*> underWay_;  // owners with rows to go, oldest first
};

}  // namespace eng
