#include "activities/scene_bermain1_tebak_gambar.h"

// A bare frame screen until the screen itself is built.
bool SceneBermain1TebakGambar::init() { return ScreenFrame::init(); }
