#include "screens/scene_khusus_orang_tua.h"

// A bare frame screen until the screen itself is built.
bool SceneKhususOrangTua::init() { return ScreenFrame::init(); }
