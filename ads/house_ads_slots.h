#pragma once
// The house-ads client's ten download slots. A download asked for while all
// are busy waits its turn and starts, in order, in the first slot to free.
// A busy slot's downloader is never replaced. Not locked itself: the
// client's lock guards every call.

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "platform/net/downloader.h"

class HouseAdsSlots {
public:
    static constexpr int kCount = 10;

    struct Job {
        eng::DownloadTask task;
        // Each gets the slot the job ran in; it must release that slot.
        std::function<void(int slot)> onSuccess;
        std::function<void(int slot)> onFailure;
    };

    // The lowest idle slot, -1 when all are busy.
    int idleSlot() const;
    bool isBusy(int slot) const { return slot >= 0 && slot < kCount && busy_[static_cast<size_t>(slot)]; }
    size_t waiting() const { return waiting_.size(); }

    // Starts at once in the lowest idle slot, or waits for one.
    void start(Job job);
    // The slot's download has ended: the next waiting job takes it.
    void release(int slot);
    // Forgets every slot and waiting job (downloads under way end by themselves).
    void clear();

private:
    void startIn(int slot, Job job);

    std::array<std::shared_ptr<eng::Downloader>, kCount> downloader_{};
    std::array<bool, kCount> busy_{};
    std::deque<Job> waiting_;
};
