#pragma once
// Writes a name into a box of a picture with FreeType, shrinking and
// wrapping it until it fits. One painter per thread: a FreeType library
// object is not shared between threads.

#include "image.h"

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace assetgen {

class LabelPainter {
public:
    LabelPainter() = default;
    ~LabelPainter();
    LabelPainter(const LabelPainter&) = delete;
    LabelPainter& operator=(const LabelPainter&) = delete;

    // Opens the font; on failure says why.
    bool open(const std::string& fontPath, std::string& error);

    // Writes text centred in the box (x, y, w, h) of the picture.
    void paint(Image& image, int x, int y, int w, int h, const std::string& text, Rgba colour);

private:
    int advanceOf(char32_t c);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace assetgen
