#pragma once
// Sprite frames by full name ("SceneMenu/BGSceneMenu.jpg" is a frame name
// like any other). Texture packs add their frames; unloading a pack removes
// the frames that its list added. A list or texture that cannot be read is
// logged as a warning and adds nothing. Engine thread only.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprite/pack_decode_ahead.h"
#include "platform/sprite/sprite_frame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // The texture named by the list's metadata (beside the list), or else the
    // list's path with ".png". A list already loaded is left as it is.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
    void removeSpriteFramesFromFile(const std::string& plistPath);
    // Reads and decodes these packs on worker threads (packs already loaded
    // are left out), so that their loads later only register the frames and
    // upload the texture. A load whose pack is not ready yet waits for it or
    // finishes it itself; what it loads, logs and answers is the same.
    void decodeAhead(const std::vector<PackFiles>& packs, unsigned workers = PackDecodeAhead::defaultWorkers());
    // Test hook: the lists decoding ahead or decoded, not yet loaded.
    std::vector<std::string> packsDecodedAhead() const { return ahead_.pending(); }
    // Benchmarks: the packs asked for ahead are dropped, so their loads decode them themselves.
    void cancelDecodeAhead() { ahead_.cancel(); }
    bool isPackLoaded(const std::string& plistPath) const;

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return getSpriteFrameByName(name) != nullptr; }
    // Frames added by hand belong to no pack.
    void addSpriteFrame(const Ptr<SpriteFrame>& frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);

    // Fixtures: a frame of that size over a texture without pixels.
    SpriteFrame* registerFrame(const std::string& name, Size size);

    // Test hooks.
    struct PackEvent {
        enum class Kind { Loaded, Unloaded, Failed } kind;
        std::string plist;
        size_t frames;  // frames added or removed
    };
    const std::vector<PackEvent>& packLog() const { return packLog_; }
    std::vector<std::string> frameNames() const;  // sorted
    size_t frameCount() const { return frames_.size(); }
    void reset();

private:
    struct Entry {
        Ptr<SpriteFrame> frame;
        std::string pack;  // the list that added it; empty when added by hand
    };
    struct Pack {
        std::vector<std::string> names;
        std::string texturePath;
    };
    bool load(const std::string& plistPath, const std::string* texturePath);
    void fail(const std::string& plistPath, const std::string& why);
    void put(const std::string& name, SpriteFrame* frame, const std::string& pack);

    std::unordered_map<std::string, Entry> frames_;
    std::unordered_map<std::string, Pack> packs_;
    std::vector<PackEvent> packLog_;
    PackDecodeAhead ahead_;
};

}  // namespace eng
