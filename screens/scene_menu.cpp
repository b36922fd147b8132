#include "screens/scene_menu.h"

// A bare frame screen until the menu itself is built.
bool SceneMenu::init() { return ScreenFrame::init(); }
