/*
 * Defines the shared progress values and registers a restart callback that puts them back. They
 * live as long as the process, so without the callback a restart would keep the last run's counts.
 * Each start value stands both in its definition and in the callback, and the two must agree.
 */
#include "core/custom_var.h"

#include "core/game_tables.h"
#include "platform/base/process_state.h"

int CustomVar::jarakX = 0;
int CustomVar::statusTrophy[kTrophyCount] = {};
int CustomVar::jumlahPemakaian[kActivityCount] = {};
// One "-" per activity: if kActivityCount grew, entries without one here would start as empty
// strings.
std::string CustomVar::tanggalMain[kActivityCount] = {"-", "-", "-", "-", "-", "-", "-"};
int CustomVar::jumlahMasak = 0;
int CustomVar::nilaiTertinggi = 0;
int CustomVar::syaratTrophy[2] = {0, 0};
int CustomVar::helpKebun = 0;
int CustomVar::sayurMakan = 1;
int CustomVar::sayurJenis = 0;
std::string CustomVar::trophyName[kTrophyCount] = {
    game::kTrophies[0].picture,  game::kTrophies[1].picture,  game::kTrophies[2].picture,
    game::kTrophies[3].picture,  game::kTrophies[4].picture,  game::kTrophies[5].picture,
    game::kTrophies[6].picture,  game::kTrophies[7].picture,  game::kTrophies[8].picture,
    game::kTrophies[9].picture,  game::kTrophies[10].picture, game::kTrophies[11].picture,
    game::kTrophies[12].picture,
};
// Equal to kFirstFireworkX, where explode starts each round.
int CustomVar::posX = 252;

namespace {
// Every mirror back to its start value.
[[maybe_unused]] const bool kRestarts = eng::ProcessState::onRestart("CustomVar", [] {
    using C = CustomVar;
    C::jarakX = 0;
    for (int& s : C::statusTrophy) s = 0;
    for (int& n : C::jumlahPemakaian) n = 0;
    for (std::string& t : C::tanggalMain) t = "-";
    C::jumlahMasak = 0;
    C::nilaiTertinggi = 0;
    C::syaratTrophy[0] = C::syaratTrophy[1] = 0;
    C::helpKebun = 0;
    C::sayurMakan = 1;
    C::sayurJenis = 0;
    C::posX = 252;
});
}  // namespace
