#include "screens/scene_pilih_bermain.h"

// A bare frame screen until the screen itself is built.
bool ScenePilihBermain::init() { return ScreenFrame::init(); }
