#pragma once
// The game's shared progress (mirrors of the stored keys), the wide-window
// margin, the cooking-to-eating hand-over and the trophy pictures. Static only.

#include <string>

#include "platform/base/geometry.h"

namespace eng {
class Node;
}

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

    // The overlays the activities share. Each is added to the caller's layer,
    // runs its own actions and removes itself; the result stays until the
    // screen is left. A null layer, a star count outside 1..5 or a trophy
    // index outside 0..12 adds nothing and logs a warning.
    static void resultSoalBenar(eng::Node* layer);
    static void resultSoalSalah(eng::Node* layer);
    static void showResult(eng::Node* layer, int stars);
    static void showTrophy(eng::Node* layer, int trophy);

    // The steps the result is made of.
    static void explode(eng::Node* layer);
    static void sBintang(eng::Node* layer, eng::Vec2 position);
    static void sPujian(int n);
    static void sTovika(eng::Node* layer);
    static void partikelGenerator(eng::Node* layer);
    static void sTrophy(eng::Node* layer);
};
