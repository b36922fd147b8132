#include "core/custom_var.h"

#include "core/game_tables.h"

int CustomVar::jarakX = 0;
int CustomVar::statusTrophy[kTrophyCount] = {};
int CustomVar::jumlahPemakaian[kActivityCount] = {};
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
int CustomVar::posX = 252;

void CustomVar::resetMirrors() {
    jarakX = 0;
    for (int& s : statusTrophy) s = 0;
    for (int& n : jumlahPemakaian) n = 0;
    for (std::string& t : tanggalMain) t = "-";
    jumlahMasak = 0;
    nilaiTertinggi = 0;
    syaratTrophy[0] = syaratTrophy[1] = 0;
    helpKebun = 0;
    sayurMakan = 1;
    sayurJenis = 0;
    posX = 252;
}
