#include "screens/scene_splash.h"

bool SceneSplash::init() { return ScreenFrame::init(); }
