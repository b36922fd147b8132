#pragma once
// Decoded pictures by file. An entry is keyed by the full path plus the
// file's size and modification time, so a picture downloaded again under the
// same path is decoded again and shows the new file. A relative path names a
// package asset; an absolute one a file of the writable directory, checked
// against the smaller caps of downloads before decoding. Engine thread only.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/texture/picture_file.h"
#include "platform/texture/texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    struct Result {
        Ptr<Texture2D> texture;  // null on failure
        std::string error;       // why, when null
    };
    // Nothing is logged here: the caller names what the picture was for.
    // A picture decoded ahead (on another thread) is taken as it stands when
    // its file is still the one it was decoded from; otherwise, and without
    // one, the file is decoded here. Either way the result is the same.
    Result load(const std::string& path, DecodedPicture* ahead = nullptr);

    // The cached texture of that path, whatever its file now holds; null if none.
    Texture2D* find(const std::string& path) const;
    void remove(const std::string& path);
    // Drops the textures nothing else holds.
    void removeUnused();
    size_t count() const { return entries_.size(); }
    // Decodes taken in so far, here or ahead (tests see whether the cache was used).
    uint64_t decodeCount() const { return decodes_; }
    void reset();

private:
    struct Entry {
        int64_t fileSize = 0;
        int64_t modified = 0;
        Ptr<Texture2D> texture;
    };
    std::unordered_map<std::string, Entry> entries_;
    uint64_t decodes_ = 0;
};

}  // namespace eng
