#pragma once
// The sprite-frame list of a texture pack: an XML property list in the
// common texture-packer layout (format 2).

#include "shelf_packer.h"

#include <string>
#include <vector>

namespace assetgen {

struct PackedFrame {
    std::string name;
    PackedRect rect;
};

std::string texturePackPlist(const std::vector<PackedFrame>& frames, const std::string& textureFileName, int sheetWidth,
                             int sheetHeight);

}  // namespace assetgen
