#include "activities/scene_bermain1_tebak_gambar.h"

// A bare frame screen with its native-ad board until the screen itself is built.
bool SceneBermain1TebakGambar::init() {
    if (!ScreenFrame::init()) return false;
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain1TebakGambar);
    return true;
}
