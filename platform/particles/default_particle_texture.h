#pragma once
// The picture particles use unless given one: a soft white dot made here,
// so emitters work without any asset.

#include "platform/texture/texture.h"

namespace eng {

Texture2D* defaultParticleTexture();

}  // namespace eng
