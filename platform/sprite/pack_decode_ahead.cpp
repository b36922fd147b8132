/*
 * Reads and decodes texture packs on worker threads and hands each result out once. start queues
 * jobs and launches threads, work takes queued jobs until none is left, and take removes a result,
 * waiting for it or decoding it on the calling thread. The job list is shared under one mutex,
 * which is released during decoding and joining.
 */
#include "platform/sprite/pack_decode_ahead.h"

#include <algorithm>

#include "platform/files/file_utils.h"

namespace eng {

std::string packTexturePath(const PackFiles& files, const TexturePackList& list) {
    if (files.texture) return *files.texture;
    const std::string& plist = files.plist;
    const std::string& file = list.textureFileName;
    if (file.empty()) {
        const size_t dot = plist.rfind('.');
        const size_t slash = plist.rfind('/');
        // A dot counts only after the last slash: "a.b/hero" has no extension and becomes
        // "a.b/hero.png".
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
    }
    if (FileUtils::isAbsolute(file)) return file;
    const size_t slash = plist.rfind('/');
    // The slash is kept with the folder: "img/hero.plist" and "body.png" give "img/body.png".
    return slash == std::string::npos ? file : plist.substr(0, slash + 1) + file;
}

namespace {
bool sameFiles(const PackFiles& a, const PackFiles& b) { return a.plist == b.plist && a.texture == b.texture; }
}  // namespace

// Stops at the first step that fails, leaving the later fields at their defaults, so the caller
// can tell how far it got.
DecodedPack decodePack(const PackFiles& files) {
    DecodedPack pack;
    pack.text = FileUtils::readText(files.plist);
    if (!pack.text) return pack;
    pack.parsed = parseTexturePackList(*pack.text);
    if (!pack.parsed.list) return pack;
    pack.texturePath = packTexturePath(files, *pack.parsed.list);
    pack.picture = decodePictureFile(pack.texturePath);
    return pack;
}

unsigned PackDecodeAhead::defaultWorkers() {
    // The engine thread keeps a core of its own.
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; the test keeps the subtraction
    // from wrapping round.
    return cores > 1 ? cores - 1 : 1;
}

void PackDecodeAhead::start(const std::vector<PackFiles>& packs, unsigned workers) {
    std::unique_lock lock(mutex_);
    // Workers end when nothing is left to begin: with none at work, those
    // that ended are joined first, so threads never pile up.
    if (std::all_of(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.state == State::Done; })) {
        // Joining must happen without the lock, as a worker needs the mutex to find the list empty
        // and return.
        lock.unlock();
        workers_.clear();
        lock.lock();
    }
    size_t queued = 0;
    for (const PackFiles& files : packs) {
        // Finished jobs not yet taken count as asked for, and so do repeats within packs, since
        // each new job joins the list at once.
        const bool asked = std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return sameFiles(j.files, files); });
        if (asked) continue;
        jobs_.push_back(Job{files, State::Queued, {}});
        ++queued;
    }
    lock.unlock();
    const size_t threads = std::min<size_t>(queued, workers);
    for (size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

void PackDecodeAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto job = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.state == State::Queued; });
        if (job == jobs_.end()) return;
        job->state = State::Decoding;
        // A copy, because once the lock is released other threads may add or erase jobs and leave
        // the iterator invalid.
        const PackFiles files = job->files;
        lock.unlock();
        DecodedPack result = decodePack(files);
        lock.lock();
        // Jobs are only erased once done, so the one decoded is still there.
        auto same = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) {
            return j.state == State::Decoding && sameFiles(j.files, files);
        });
        same->result = std::move(result);
        same->state = State::Done;
        // Wakes every waiting take, since each may be waiting for a different pack and checks its
        // own.
        done_.notify_all();
    }
}

std::optional<DecodedPack> PackDecodeAhead::take(const PackFiles& files) {
    std::unique_lock lock(mutex_);
    auto find = [&] {
        return std::find_if(jobs_.begin(), jobs_.end(),
                            [&](const Job& j) { return sameFiles(j.files, files); });
    };
    auto job = find();
    if (job == jobs_.end()) return std::nullopt;
    if (job->state == State::Queued) {
        // No worker has begun it: finished here rather than waited for.
        jobs_.erase(job);
        lock.unlock();
        return decodePack(files);
    }
    // The job is looked up afresh at each wake, as the vector may have shifted meanwhile.
    done_.wait(lock, [&] { return find()->state == State::Done; });
    job = find();
    DecodedPack result = std::move(job->result);
    jobs_.erase(job);
    return result;
}

std::vector<std::string> PackDecodeAhead::pending() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lists;
    for (const Job& job : jobs_) lists.push_back(job.files.plist);
    return lists;
}

void PackDecodeAhead::cancel() {
    {
        std::lock_guard lock(mutex_);
        // Queued jobs go first, so each worker finds nothing more to begin after its current pack.
        // The lock is then dropped for the join, because workers need it to store their results.
        std::erase_if(jobs_, [](const Job& j) { return j.state == State::Queued; });
    }
    workers_.clear();  // joins: the packs under way finish first
    std::lock_guard lock(mutex_);
    // Only after the join, since work looks up its job again when decoding ends.
    jobs_.clear();
}

}  // namespace eng
