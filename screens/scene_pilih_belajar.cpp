#include "screens/scene_pilih_belajar.h"

// A bare frame screen until the screen itself is built.
bool ScenePilihBelajar::init() { return ScreenFrame::init(); }
