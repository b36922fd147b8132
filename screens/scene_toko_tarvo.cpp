#include "screens/scene_toko_tarvo.h"

// A bare frame screen until the screen itself is built.
bool SceneTokoTarvo::init() { return ScreenFrame::init(); }
