#include "activities/scene_eja_nama.h"

// A bare frame screen until the screen itself is built.
bool SceneEjaNama::init() { return ScreenFrame::init(); }
