#include "activities/scene_bermain5_ayo_berkebun.h"

// A bare frame screen with its native-ad board until the screen itself is built.
bool SceneBermain5AyoBerkebun::init() {
    if (!ScreenFrame::init()) return false;
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain5AyoBerkebun);
    return true;
}
