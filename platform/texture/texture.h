#pragma once
// A decoded picture: its size in pixels, known without a GL context, and its
// RGBA pixels (straight alpha, rows top-down) for the renderer. Once a
// renderer has the picture on the GPU the pixels here are freed: the picture
// is not kept twice. Every texture has a generation of its own, so a
// renderer can tell a new picture from an old one at a reused address.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace eng {

class Texture2D : public Ref {
public:
    [[nodiscard]] static Ptr<Texture2D> createWithPixels(int width, int height, std::vector<uint8_t> rgba, std::string path);
    // A size without pixels: fixtures and frames registered by size.
    [[nodiscard]] static Ptr<Texture2D> createBlank(int width, int height, std::string name);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // One point per pixel.
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Empty once the picture is on the GPU.
    const std::vector<uint8_t>& getPixels() const { return rgba_; }
    // Whether there is a picture to draw: pixels here, or on the GPU of the renderer there is.
    bool hasPixels() const { return !rgba_.empty() || isOnGpu(); }
    // All of it up, on the GPU of the renderer there is.
    bool isOnGpu() const;

    // Hands the picture to the uploader, when one is set. Engine thread.
    void upload();
    // The uploader has all the rows up: the pixels here are freed.
    void pixelsAreUp();
    // Set by a renderer when it is ready, cleared when it goes: the GPU copies
    // go with it. The uploader answers whether it took the picture; it may
    // put it up at once or over some frames, then says so (pixelsAreUp).
    using Uploader = std::function<bool(Texture2D&)>;
    static void setUploader(Uploader uploader);
    // The file it came from (or the fixture's name).
    const std::string& getPath() const { return path_; }
    uint64_t getGeneration() const { return generation_; }

    // Told when any texture goes away (a renderer drops its GL copy).
    using ReleaseObserver = std::function<void(const Texture2D&)>;
    static void setReleaseObserver(ReleaseObserver observer);

private:
    Texture2D(int width, int height, std::vector<uint8_t> rgba, std::string path);
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    std::string path_;
    uint64_t generation_;
    uint64_t uploadedTo_ = 0;  // the uploader it went to; 0: none
    bool up_ = false;          // all its rows are up there
};

}  // namespace eng
