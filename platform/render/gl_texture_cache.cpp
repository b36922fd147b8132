/*
 * Keeps one GL texture per owner and fills it either at once or in bands of rows. A banded picture
 * gets its storage first and waits in a queue that continueUploads works through; drawing it
 * earlier makes textureFor send the remaining rows on the spot. An entry with a non-null pixel
 * pointer still has rows to go, and both paths end in finish, which clears that pointer. The
 * methods that make, fill or delete textures need a current GL context.
 */
#include "platform/render/gl_texture_cache.h"

#include <algorithm>

namespace eng {
namespace {

// A name of 0 makes a new texture; any other is kept and gets new storage. Null pixels reserve the
// storage with undefined contents.
GLuint makeTexture(GLuint texture, int width, int height, const uint8_t* rgba) {
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There are no mipmaps, and the default minifying filter would need them. ES 2 also requires
    // edge clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

bool usable(const GLTextureCache::Pixels& pixels) { return pixels.width > 0 && pixels.height > 0 && pixels.rgba; }

}  // namespace

GLuint GLTextureCache::textureFor(const void* owner, uint64_t generation, const Pixels& pixels) {
    if (!owner) return 0;
    auto found = textures_.find(owner);
    if (found != textures_.end() && found->second.generation == generation) {
        // Sends whatever rows are left, so the texture is complete before it is drawn.
        finish(found->second);
        return found->second.texture;
    }
    if (!usable(pixels)) return 0;
    GLuint texture = found != textures_.end() ? found->second.texture : 0;
    // The old picture's remaining rows are no longer wanted.
    if (found != textures_.end()) std::erase(underWay_, owner);
    textures_[owner] = Entry{makeTexture(texture, pixels.width, pixels.height, pixels.rgba), generation, {}, 0, nullptr};
    return textures_[owner].texture;
}

void GLTextureCache::uploadInBands(const void* owner, uint64_t generation, const Pixels& pixels,
                                   std::function<void()> whenUp) {
    if (!owner || !usable(pixels)) return;
    auto found = textures_.find(owner);
    GLuint texture = found != textures_.end() ? found->second.texture : 0;
    if (found != textures_.end()) std::erase(underWay_, owner);
    // The storage now, its rows later.
    textures_[owner] = Entry{makeTexture(texture, pixels.width, pixels.height, nullptr), generation, pixels, 0,
                             std::move(whenUp)};
    // Any earlier place in the queue was erased above, so an owner is queued at most once.
    underWay_.push_back(owner);
}

void GLTextureCache::putRows(Entry& entry, int rows) {
    const int from = entry.rowsUp;
    // With 96 of 100 rows up, a request for 10 becomes 4. For a picture 50 pixels wide they start
    // at byte 96 * 50 * 4 = 19200.
    rows = std::min(rows, entry.pixels.height - from);
    if (rows <= 0) return;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, entry.pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    entry.pixels.rgba + static_cast<size_t>(from) * static_cast<size_t>(entry.pixels.width) * 4);
    entry.rowsUp += rows;
}

void GLTextureCache::finish(Entry& entry) {
    if (!entry.pixels.rgba) return;
    putRows(entry, entry.pixels.height);
    // Cleared before the callback, so no entry points at pixels the callback may free.
    entry.pixels = {};
    // Last: it may free the pixels.
    if (auto whenUp = std::move(entry.whenUp)) whenUp();
}

void GLTextureCache::continueUploads(size_t bytes) {
    while (!underWay_.empty()) {
        const void* owner = underWay_.front();
        auto found = textures_.find(owner);
        // An owner finished early by textureFor is still queued; it is dropped here.
        if (found == textures_.end() || !found->second.pixels.rgba) {
            underWay_.pop_front();
            continue;
        }
        Entry& entry = found->second;
        // Worked out now, because finish resets the entry's pixels and their width.
        const size_t rowBytes = static_cast<size_t>(entry.pixels.width) * 4;
        // At least one row, so a row larger than the budget cannot stall the upload.
        const int rows = static_cast<int>(std::max<size_t>(1, bytes / rowBytes));
        putRows(entry, rows);
        if (entry.rowsUp >= entry.pixels.height) {
            // Taken off first, as the callback in finish may change the queue.
            underWay_.pop_front();
            finish(entry);
        }
        // With 65536 bytes and rows of 4000, 16 rows take 64000; the 1536 left still allow one
        // more row, so a call can overrun by less than a row.
        const size_t sent = static_cast<size_t>(rows) * rowBytes;
        if (sent >= bytes) return;
        bytes -= sent;
    }
}

// A pending whenUp is dropped without being called, and clear does the same for all owners.
void GLTextureCache::forget(const void* owner) {
    auto found = textures_.find(owner);
    if (found == textures_.end()) return;
    glDeleteTextures(1, &found->second.texture);
    textures_.erase(found);
    std::erase(underWay_, owner);
}

void GLTextureCache::clear() {
    for (auto& [owner, entry] : textures_) glDeleteTextures(1, &entry.texture);
    textures_.clear();
    underWay_.clear();
}

}  // namespace eng
