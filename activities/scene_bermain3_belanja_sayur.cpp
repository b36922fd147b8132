#include "activities/scene_bermain3_belanja_sayur.h"

// A bare frame screen until the screen itself is built.
bool SceneBermain3BelanjaSayur::init() { return ScreenFrame::init(); }
