/*
 * Maps full paths to textures and decodes a file again when its size or modification time has
 * changed. load takes a picture decoded ahead if its key matches the file as it is now, and
 * otherwise decodes on the spot. Failures are returned as text and not stored, so the next load
 * tries again.
 */
#include "platform/texture/texture_cache.h"

#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/texture/png_decoder.h"

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

TextureCache::Result TextureCache::load(const std::string& path, DecodedPicture* ahead) {
    if (path.empty()) return {nullptr, "no file named"};
    const PictureKey key = pictureKey(path);
    if (key.fileSize < 0) return {nullptr, "file not found: " + key.fullPath};

    auto it = entries_.find(key.fullPath);
    if (it != entries_.end() && it->second.fileSize == key.fileSize && it->second.modified == key.modified)
        return {it->second.texture, {}};

    // A stale picture decoded ahead is ignored; a matching one is moved from, so the caller's copy
    // is spent.
    DecodedPicture decoded = ahead && ahead->key == key ? std::move(*ahead) : decodePictureFile(path);
    if (decoded.decoded) ++decodes_;
    if (!decoded.ok()) return {nullptr, decoded.error};
    Ptr<Texture2D> texture =
        Texture2D::createWithPixels(decoded.png.width, decoded.png.height, std::move(decoded.png.rgba), key.fullPath);
    if (!texture) return {nullptr, "decoder gave no pixels: " + key.fullPath};
    // On the GPU now, when a renderer is there to take it: the pixels are not kept twice.
    texture->upload();
    // Replaces the entry of a changed file; whoever holds the old texture keeps it.
    entries_[key.fullPath] = Entry{key.fileSize, key.modified, texture};
    return {texture, {}};
}

// Doesn't check whether the file has changed; the pointer holds no reference of its own.
Texture2D* TextureCache::find(const std::string& path) const {
    auto it = entries_.find(FileUtils::fullPath(path));
    return it == entries_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::remove(const std::string& path) { entries_.erase(FileUtils::fullPath(path)); }

void TextureCache::removeUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second.texture->referenceCount() == 1) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::reset() {
    entries_.clear();
    decodes_ = 0;
}

namespace {
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("TextureCache", [] {
    TextureCache::instance().reset();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
