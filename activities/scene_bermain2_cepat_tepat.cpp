#include "activities/scene_bermain2_cepat_tepat.h"

// A bare frame screen until the screen itself is built.
bool SceneBermain2CepatTepat::init() { return ScreenFrame::init(); }
