/*
 * Builds a file's key, then reads and decodes the file, with the cheap checks first: a missing or
 * oversized file is refused by its size before its bytes are read.
 */
#include "platform/texture/picture_file.h"

#include "platform/files/file_utils.h"

namespace eng {

PictureKey pictureKey(const std::string& path) {
    PictureKey key;
    key.fullPath = FileUtils::fullPath(path);
    key.fileSize = FileUtils::fileSize(key.fullPath);
    if (key.fileSize >= 0) key.modified = FileUtils::modificationTime(key.fullPath);
    return key;
}

DecodedPicture decodePictureFile(const std::string& path) {
    DecodedPicture out;
    out.key = pictureKey(path);
    const std::string& full = out.key.fullPath;
    // Callers build the message before out is moved from, so full, which refers into out, is still
    // intact when they use it.
    auto fail = [&](std::string why) {
        out.error = std::move(why);
        return std::move(out);
    };
    if (out.key.fileSize < 0) return fail("file not found: " + full);
    const PngLimits& limits = FileUtils::isAbsolute(path) ? kDownloadedPngLimits : kPackagePngLimits;
    if (static_cast<uint64_t>(out.key.fileSize) > limits.maxFileBytes)
        return fail("file of " + std::to_string(out.key.fileSize) + " bytes is over the cap of " +
                    std::to_string(limits.maxFileBytes) + ": " + full);
    const auto bytes = FileUtils::readBytes(full);
    if (!bytes) return fail("file unreadable: " + full);
    // Set before decoding, so a file the decoder refuses counts as decoded too.
    out.decoded = true;
    out.png = decodePng(bytes->data(), bytes->size(), limits);
    if (!out.png.ok()) return fail(out.png.error + ": " + full);
    return out;
}

}  // namespace eng
