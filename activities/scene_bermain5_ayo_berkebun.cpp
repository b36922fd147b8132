#include "activities/scene_bermain5_ayo_berkebun.h"

// A bare frame screen until the screen itself is built.
bool SceneBermain5AyoBerkebun::init() { return ScreenFrame::init(); }
