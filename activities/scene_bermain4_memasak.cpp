#include "activities/scene_bermain4_memasak.h"

// A bare frame screen with its native-ad board until the screen itself is built.
bool SceneBermain4Memasak::init() {
    if (!ScreenFrame::init()) return false;
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain4Memasak);
    return true;
}
