/*
 * Shares a fixed set of downloaders among jobs, queueing those that find no idle slot. A job's
 * handler gets its slot number and calls release, which hands the slot straight to the oldest
 * waiting job.
 */
#include "ads/house_ads_slots.h"

#include <utility>

int HouseAdsSlots::idleSlot() const {
    for (int slot = 0; slot < kCount; ++slot) {
        if (!busy_[static_cast<size_t>(slot)]) return slot;
    }
    return -1;
}

void HouseAdsSlots::start(Job job) {
    const int slot = idleSlot();
    if (slot < 0) {
        waiting_.push_back(std::move(job));
        return;
    }
    startIn(slot, std::move(job));
}

void HouseAdsSlots::release(int slot) {
    // Releasing an idle or out-of-range slot does nothing, so it cannot pull a job from the queue.
    if (!isBusy(slot)) return;
    busy_[static_cast<size_t>(slot)] = false;
    if (waiting_.empty()) return;
    Job next = std::move(waiting_.front());
    waiting_.pop_front();
    // With all ten slots busy an eleventh job waits; release(3) then starts it in slot 3.
    startIn(slot, std::move(next));
}

void HouseAdsSlots::clear() {
    for (auto& downloader : downloader_) downloader.reset();
    busy_.fill(false);
    waiting_.clear();
}

// The slot's previous downloader is let go here; its last download has ended,
// and one whose handler still runs keeps itself alive until it returns.
void HouseAdsSlots::startIn(int slot, Job job) {
    const auto index = static_cast<size_t>(slot);
    downloader_[index] = eng::Downloader::create();
    // Marked before the download starts, so the slot already counts as taken when a handler
    // releases it.
    busy_[index] = true;
    downloader_[index]->startDownload(
        std::move(job.task),
        [onSuccess = std::move(job.onSuccess), slot](const eng::DownloadTask&) { onSuccess(slot); },
        [onFailure = std::move(job.onFailure), slot](const eng::DownloadTask&, const eng::DownloadFailure&) {
            onFailure(slot);
        });
}
