#include "activities/scene_bermain3_belanja_sayur.h"

// A bare frame screen with its native-ad board until the screen itself is built.
bool SceneBermain3BelanjaSayur::init() {
    if (!ScreenFrame::init()) return false;
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain3BelanjaSayur);
    return true;
}
