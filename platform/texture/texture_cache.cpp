#include "platform/texture/texture_cache.h"

#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/texture/png_decoder.h"

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

TextureCache::Result TextureCache::load(const std::string& path) {
    if (path.empty()) return {nullptr, "no file named"};
    const std::string full = FileUtils::fullPath(path);
    const int64_t size = FileUtils::fileSize(full);
    if (size < 0) return {nullptr, "file not found: " + full};
    const int64_t modified = FileUtils::modificationTime(full);

    auto it = entries_.find(full);
    if (it != entries_.end() && it->second.fileSize == size && it->second.modified == modified)
        return {it->second.texture, {}};

    const PngLimits& limits = FileUtils::isAbsolute(path) ? kDownloadedPngLimits : kPackagePngLimits;
    if (static_cast<uint64_t>(size) > limits.maxFileBytes)
        return {nullptr, "file of " + std::to_string(size) + " bytes is over the cap of " +
                             std::to_string(limits.maxFileBytes) + ": " + full};
    const auto bytes = FileUtils::readBytes(full);
    if (!bytes) return {nullptr, "file unreadable: " + full};
    ++decodes_;
    DecodedPng png = decodePng(bytes->data(), bytes->size(), limits);
    if (!png.ok()) return {nullptr, png.error + ": " + full};
    Ptr<Texture2D> texture = Texture2D::createWithPixels(png.width, png.height, std::move(png.rgba), full);
    if (!texture) return {nullptr, "decoder gave no pixels: " + full};
    entries_[full] = Entry{size, modified, texture};
    return {texture, {}};
}

Texture2D* TextureCache::find(const std::string& path) const {
    auto it = entries_.find(FileUtils::fullPath(path));
    return it == entries_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::remove(const std::string& path) { entries_.erase(FileUtils::fullPath(path)); }

void TextureCache::removeUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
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
