/*
 * Registers sprite frames by name and remembers which texture pack added each one. Loading a pack
 * takes its decoded list and picture, from the work done ahead or decoded on the spot, then loads
 * the texture and enters the frames and their aliases. The pack's name list and the owner stored
 * with each frame together let an unload remove just what that pack still owns. Loads that succeed
 * or fail, and unloads, are also noted in an event log.
 */
#include "platform/sprite/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/sprite/texture_pack.h"
#include "platform/texture/texture_cache.h"

namespace eng {
namespace {

constexpr const char* kTag = "sprite";
// The pack log is for tests and dumps; a long session keeps only the newest.
constexpr size_t kMaxPackLog = 1000;

// Touching the border is allowed: in a texture 1024 wide, a region from x 1000 may be 24 wide but
// not 25.
bool inside(const Rect& region, const Size& texture) {
    return region.minX() >= 0 && region.minY() >= 0 && region.maxX() <= texture.width &&
           region.maxY() <= texture.height;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never deleted, so it remains valid during static destruction.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) { return load(plistPath, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    return load(plistPath, &texturePath);
}

// The pack is not entered in packs_, so a later call tries to load it again.
void SpriteFrameCache::fail(const std::string& plistPath, const std::string& why) {
    logWarning(kTag, "texture pack '" + plistPath + "' not loaded: " + why);
    packLog_.push_back({PackEvent::Kind::Failed, plistPath, 0});
}

bool SpriteFrameCache::load(const std::string& plistPath, const std::string* texturePath) {
    // At 1001 entries the oldest 500 go at once, so the costly erase from the front of the vector
    // is rare.
    if (packLog_.size() > kMaxPackLog) packLog_.erase(packLog_.begin(), packLog_.begin() + kMaxPackLog / 2);
    // Only the list's path is compared: asking again with another texture path changes nothing and
    // still returns true.
    if (packs_.count(plistPath)) {
        logInfo(kTag, "texture pack '" + plistPath + "' is already loaded");
        return true;
    }
    PackFiles files{plistPath, texturePath ? std::optional<std::string>(*texturePath) : std::nullopt};
    // A pack decoded ahead is used up here; otherwise the same decoding runs now. Both ways give a
    // DecodedPack, so the checks below serve for both.
    std::optional<DecodedPack> ahead = ahead_.take(files);
    DecodedPack decoded = ahead ? std::move(*ahead) : decodePack(files);
    if (!decoded.text) {
        fail(plistPath, "file not found: " + FileUtils::fullPath(plistPath));
        return false;
    }
    if (!decoded.parsed.list) {
        fail(plistPath, decoded.parsed.error);
        return false;
    }
    const TexturePackList& list = *decoded.parsed.list;
    const std::string& texFile = decoded.texturePath;
    const TextureCache::Result texture = TextureCache::instance().load(texFile, &decoded.picture);
    if (!texture.texture) {
        fail(plistPath, "texture " + texture.error);
        return false;
    }
    const Size texSize = texture.texture->getContentSize();
    for (const std::string& line : list.skipped) logWarning(kTag, "texture pack '" + plistPath + "': skipped " + line);

    Pack pack;
    pack.texturePath = texFile;
    for (const PackFrame& f : list.frames) {
        auto frame = SpriteFrame::create(texture.texture, f.rect, f.rotated, f.offset, f.sourceSize, f.name);
        // The check uses the region with its sides swapped for rotated frames, because that is the
        // area covered in the texture. A frame that fails is left out with its aliases, and the
        // rest of the pack still loads.
        if (!inside(frame->getRegionInTexture(), texSize)) {
            logWarning(kTag, "texture pack '" + plistPath + "': skipped '" + f.name +
                                 "': region lies outside the texture");
            continue;
        }
        // A frame already held under this name is replaced and now belongs to this pack, whichever
        // pack added it before.
        put(f.name, frame, plistPath);
        pack.names.push_back(f.name);
        // Aliases share the frame object and are listed as names of their own, so unloading
        // removes them too and the logged count includes them.
        for (const std::string& alias : f.aliases) {
            put(alias, frame, plistPath);
            pack.names.push_back(alias);
        }
    }
    const size_t added = pack.names.size();
    packs_[plistPath] = std::move(pack);
    packLog_.push_back({PackEvent::Kind::Loaded, plistPath, added});
    return true;
}

void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame, const std::string& pack) {
    frames_[name] = Entry{frame, pack};
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    auto it = packs_.find(plistPath);
    if (it == packs_.end()) return;
    size_t removed = 0;
    for (const std::string& name : it->second.names) {
        auto f = frames_.find(name);
        // A later pack or a hand-added frame under the same name stays.
        if (f != frames_.end() && f->second.pack == plistPath) {
            frames_.erase(f);
            ++removed;
        }
    }
    // Copied before the erase, which destroys the Pack that holds it.
    const std::string texturePath = it->second.texturePath;
    packs_.erase(it);
    // The frames were erased first so that their references to the texture are gone. A count of 1
    // then means only the texture cache holds it; a sprite still showing one of the frames keeps
    // the count higher, and the texture stays cached.
    if (Texture2D* texture = TextureCache::instance().find(texturePath); texture && texture->referenceCount() == 1)
        TextureCache::instance().remove(texturePath);
    packLog_.push_back({PackEvent::Kind::Unloaded, plistPath, removed});
}

bool SpriteFrameCache::isPackLoaded(const std::string& plistPath) const { return packs_.count(plistPath) != 0; }

// The pointer is borrowed from the cache: a caller that keeps it beyond a removal or replacement
// of the name must hold it in a Ptr.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::addSpriteFrame(const Ptr<SpriteFrame>& frame, const std::string& name) {
    if (frame && !name.empty()) put(name, frame, {});
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

SpriteFrame* SpriteFrameCache::registerFrame(const std::string& name, Size size) {
    // Negative sides become 0. The texture needs whole pixels, so its sides are rounded up while
    // the frame keeps the exact size: 10.5 x 20 gives an 11 x 20 texture and a 10.5 x 20 frame.
    const Size sides{std::max(0.0f, size.width), std::max(0.0f, size.height)};
    auto texture = Texture2D::createBlank(static_cast<int>(std::ceil(sides.width)),
                                          static_cast<int>(std::ceil(sides.height)), name);
    auto frame = SpriteFrame::create(texture, {0, 0, sides.width, sides.height}, false, {}, sides, name);
    addSpriteFrame(frame, name);
    return frame;
}

std::vector<std::string> SpriteFrameCache::frameNames() const {
    std::vector<std::string> names;
    names.reserve(frames_.size());
    for (const auto& [name, entry] : frames_) names.push_back(name);
    // The hash map has no fixed order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void SpriteFrameCache::decodeAhead(const std::vector<PackFiles>& packs, unsigned workers) {
    std::vector<PackFiles> unloaded;
    for (const PackFiles& files : packs) {
        if (!packs_.count(files.plist)) unloaded.push_back(files);
    }
    ahead_.start(unloaded, workers);
}

void SpriteFrameCache::reset() {
    // Work ahead is cancelled before the tables are emptied. Frames held by sprites outlive the
    // reset through their own references.
    ahead_.cancel();
    frames_.clear();
    packs_.clear();
    packLog_.clear();
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation;
// the cache itself is fetched only when the hook runs.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("SpriteFrameCache", [] {
    SpriteFrameCache::instance().reset();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
