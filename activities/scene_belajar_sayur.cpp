#include "activities/scene_belajar_sayur.h"

// A bare frame screen until the screen itself is built.
bool SceneBelajarSayur::init() { return ScreenFrame::init(); }
