#include "screens/scene_promo.h"

// A bare frame screen until the screen itself is built.
bool ScenePromo::init() { return ScreenFrame::init(); }
