/*
 * Records activity use and won trophies in the key-value store and mirrors them in CustomVar's
 * arrays. A stored value wins over the one in memory, which serves only as the default for a
 * missing key.
 */
#include "core/progress.h"

#include <limits>

#include "core/custom_var.h"
#include "core/game_tables.h"
#include "platform/base/local_clock.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

namespace game {

void countUse(int activity) {
    if (activity < 0 || activity >= CustomVar::kActivityCount) {
        eng::logWarning("progress", "countUse: no activity " + std::to_string(activity));
        return;
    }
    auto& store = eng::KeyValueStore::shared();
    const std::string countKey = keys::useCount(activity);
    const int n = store.getInt(countKey, CustomVar::jumlahPemakaian[activity]);
    CustomVar::jumlahPemakaian[activity] = n;
    // The date is tied to a count still at 0, so it must be written before the count goes up.
    if (n == 0) store.setString(keys::firstUseDate(activity), eng::LocalClock::todayDayMonthYear());
    CustomVar::jumlahPemakaian[activity] = countedOnce(n);
    store.setInt(countKey, CustomVar::jumlahPemakaian[activity]);
}

// Stays at the largest int, since adding one there would be undefined overflow.
int countedOnce(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

bool awardTrophy(int index) {
    if (index < 0 || index >= CustomVar::kTrophyCount) {
        eng::logWarning("progress", "awardTrophy: no trophy " + std::to_string(index));
        return false;
    }
    auto& store = eng::KeyValueStore::shared();
    const std::string key = keys::trophy(index);
    // A trophy already won returns false and writes nothing, so true marks the first award.
    if (store.getInt(key, CustomVar::statusTrophy[index]) != 0) return false;
    CustomVar::statusTrophy[index] = 1;
    store.setInt(key, 1);
    return true;
}

}  // namespace game
