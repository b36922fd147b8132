#include "screens/scene_tropi.h"

// A bare frame screen until the screen itself is built.
bool SceneTropi::init() { return ScreenFrame::init(); }
