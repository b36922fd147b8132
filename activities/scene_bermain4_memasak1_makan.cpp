#include "activities/scene_bermain4_memasak1_makan.h"

// A bare frame screen with its native-ad board until the screen itself is built.
bool SceneBermain4Memasak1Makan::init() {
    if (!ScreenFrame::init()) return false;
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain4Memasak1Makan);
    return true;
}
