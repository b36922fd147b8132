#pragma once
// The look of every placeholder picture: a box of the name's own colour with
// a 1-px border and the name written in it.

#include "image.h"
#include "label_painter.h"

#include <string>

namespace assetgen {

// A stable colour per name, so a picture keeps its colour from run to run.
Rgba colourForName(const std::string& name, int alpha);

// The label shown: the file name without folders and extension.
std::string labelForName(const std::string& name);

Image drawPlaceholder(const std::string& name, int width, int height, int alpha, LabelPainter& painter);

}  // namespace assetgen
