#include "activities/scene_bermain4_memasak.h"

// A bare frame screen until the screen itself is built.
bool SceneBermain4Memasak::init() { return ScreenFrame::init(); }
