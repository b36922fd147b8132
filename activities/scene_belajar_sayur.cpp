#include "activities/scene_belajar_sayur.h"

// A bare frame screen with its native-ad board until the screen itself is built.
bool SceneBelajarSayur::init() {
    if (!ScreenFrame::init()) return false;
    addNativeAdBoard(NativeAdBoard::Row::SceneBelajarSayur);
    return true;
}
