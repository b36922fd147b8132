#include "screens/scene_more.h"

// A bare frame screen until the screen itself is built.
bool SceneMore::init() { return ScreenFrame::init(); }
