#include "activities/scene_bermain4_memasak1_makan.h"

// A bare frame screen until the screen itself is built.
bool SceneBermain4Memasak1Makan::init() { return ScreenFrame::init(); }
