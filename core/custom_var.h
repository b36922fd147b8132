#pragma once
// The game's shared progress (mirrors of the stored keys), the wide-window
// margin, the cooking-to-eating hand-over and the trophy pictures. Static only.

#include <string>

class CustomVar {
public:
    CustomVar() = delete;

    static constexpr int kTrophyCount = 13;
    static constexpr int kActivityCount = 7;

    static int jarakX;
    static int statusTrophy[kTrophyCount];
    static int jumlahPemakaian[kActivityCount];
    static std::string tanggalMain[kActivityCount];
    static int jumlahMasak;
    static int nilaiTertinggi;
    static int syaratTrophy[2];
    static int helpKebun;
    static int sayurMakan;
    static int sayurJenis;
    static std::string trophyName[kTrophyCount];
    static int posX;

    // Every mirror back to its start value, as in a fresh process.
    static void resetMirrors();
};
