#include "activities/scene_bermain2_cepat_tepat.h"

// A bare frame screen with its native-ad board until the screen itself is built.
bool SceneBermain2CepatTepat::init() {
    if (!ScreenFrame::init()) return false;
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain2CepatTepat);
    return true;
}
