/*
 * Loads a skeleton's JSON and atlas into one shared object and caches it under the pair of paths.
 * An entry is served as long as both files keep the modification time and size recorded with it;
 * otherwise both are read and parsed again and the entry is replaced. A failed load is not cached,
 * so the next call tries again. Page pictures are decoded later, when first asked for, and a
 * restart empties the cache.
 */
#include "platform/skeleton/skeleton_files.h"

#include <map>
#include <mutex>
#include <tuple>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/texture/texture_cache.h"

namespace eng {
namespace {

// Size is compared as well as time, so a rewrite too quick to change the time is still noticed if
// the length differs.
struct Stamp {
    int64_t modified = 0;
    int64_t size = -1;
    static Stamp of(const std::string& path) { return {FileUtils::modificationTime(path), FileUtils::fileSize(path)}; }
    bool operator==(const Stamp&) const = default;
};

struct Cached {
    Stamp json, atlas;
    Ptr<SkeletonFiles> files;
};

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

std::map<std::pair<std::string, std::string>, Cached>& cache() {
    // Allocated once and never deleted, so the entries are not torn down among the static
    // destructors at exit.
    static auto* c = new std::map<std::pair<std::string, std::string>, Cached>();
    return *c;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The slash is kept, so "ui/hero.atlas" gives "ui/"; a bare file name gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

Ptr<SkeletonFiles> loadSkeletonFiles(const std::string& jsonFile, const std::string& atlasFile, std::string* error) {
    const auto key = std::make_pair(jsonFile, atlasFile);
    // Taken before reading: if a file changes during the load, the entry carries the older stamp
    // and the next call reads it again.
    const Stamp jsonStamp = Stamp::of(jsonFile), atlasStamp = Stamp::of(atlasFile);
    {
        // The lock covers the lookup but not the slow load. Two threads may therefore load the
        // same pair at once; each gets a whole object and the later one stays in the cache.
        std::lock_guard lock(cacheMutex());
        auto it = cache().find(key);
        if (it != cache().end() && it->second.json == jsonStamp && it->second.atlas == atlasStamp) return it->second.files;
    }
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return Ptr<SkeletonFiles>();
    };
    const auto json = FileUtils::readText(jsonFile);
    if (!json) return fail("\"" + jsonFile + "\" not found");
    const auto atlasText = FileUtils::readText(atlasFile);
    if (!atlasText) return fail("\"" + atlasFile + "\" not found");

    Ptr<SkeletonFiles> files(new SkeletonFiles());
    std::string why;
    auto data = parseSkeletonJson(*json, &why);
    if (!data) return fail("\"" + jsonFile + "\": " + why);
    auto atlas = parseAtlas(*atlasText, folderOf(atlasFile), &why);
    if (!atlas) return fail("\"" + atlasFile + "\": " + why);
    for (const AtlasPage& page : atlas->pages)
        if (!FileUtils::fileExists(page.file)) return fail("\"" + atlasFile + "\": page \"" + page.file + "\" not found");
    files->data = std::move(*data);
    files->atlas = std::move(*atlas);

    std::lock_guard lock(cacheMutex());
    // Replacing an entry does not disturb users of the previous object, which lives on through
    // their own Ptr.
    cache()[key] = Cached{jsonStamp, atlasStamp, files};
    return files;
}

Texture2D* SkeletonFiles::pageTexture(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= atlas.pages.size()) return nullptr;
    // Sized on first use, one entry per atlas page. This changes mutable state without a lock, so
    // calls must stay on one thread.
    if (pagePictures_.size() != atlas.pages.size()) pagePictures_.resize(atlas.pages.size());
    PagePicture& kept = pagePictures_[static_cast<size_t>(page)];
    if (!kept.texture) {
        const std::string& file = atlas.pages[static_cast<size_t>(page)].file;
        TextureCache::Result loaded = TextureCache::instance().load(file);
        kept.texture = loaded.texture;
        if (!kept.texture && !kept.warned) {
            logWarning("skeleton", "atlas page \"" + file + "\" cannot be drawn: " + loaded.error);
            kept.warned = true;
        }
    }
    // The files object keeps ownership; the pointer is good only while that object lives.
    return kept.texture.get();
}

void clearSkeletonFileCache() {
    std::lock_guard lock(cacheMutex());
    cache().clear();
}

namespace {
// The constant exists for its initializer, which registers the callback during static
// initialization.
[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("skeleton files", [] {
    clearSkeletonFileCache();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
