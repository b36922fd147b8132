/*
 * Keeps a picture's pixels until a renderer has taken them. upload hands the texture to the
 * current uploader, and pixelsAreUp frees the pixels once that uploader reports every row. The
 * uploader's id ties the two together, so a copy made by an earlier uploader no longer counts.
 */
#include "platform/texture/texture.h"

#include <atomic>

namespace eng {
namespace {

std::atomic<uint64_t> g_nextGeneration{0};

Texture2D::ReleaseObserver& releaseObserver() {
    static Texture2D::ReleaseObserver observer;
    return observer;
}

struct UploaderSlot {
    Texture2D::Uploader uploader;
    uint64_t id = 0;  // each uploader set has its own; 0 while none is
    uint64_t lastId = 0;
};
UploaderSlot& uploaderSlot() {
    static UploaderSlot slot;
    return slot;
}

}  // namespace

Ptr<Texture2D> Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba, std::string path) {
    // Widened before multiplying, so large sides don't overflow int; 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4u)
        return nullptr;
    return Ptr<Texture2D>(new Texture2D(width, height, std::move(rgba), std::move(path)));
}

Ptr<Texture2D> Texture2D::createBlank(int width, int height, std::string name) {
    if (width < 0 || height < 0) return nullptr;
    return Ptr<Texture2D>(new Texture2D(width, height, {}, std::move(name)));
}

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba, std::string path)
    : width_(width), height_(height), rgba_(std::move(rgba)), path_(std::move(path)), generation_(++g_nextGeneration) {}

Texture2D::~Texture2D() {
    if (releaseObserver()) releaseObserver()(*this);
}

void Texture2D::setReleaseObserver(ReleaseObserver observer) { releaseObserver() = std::move(observer); }

bool Texture2D::isOnGpu() const { return up_ && uploadedTo_ != 0 && uploadedTo_ == uploaderSlot().id; }

void Texture2D::upload() {
    UploaderSlot& slot = uploaderSlot();
    if (!slot.uploader || rgba_.empty() || (uploadedTo_ != 0 && uploadedTo_ == slot.id)) return;
    // Set before the call, because the uploader may call pixelsAreUp at once and that returns
    // early without a matching id.
    uploadedTo_ = slot.id;
    up_ = false;
    if (!slot.uploader(*this)) uploadedTo_ = 0;
}

void Texture2D::pixelsAreUp() {
    if (uploadedTo_ == 0 || uploadedTo_ != uploaderSlot().id) return;
    up_ = true;
    // The swap gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(rgba_);
}

void Texture2D::setUploader(Uploader uploader) {
    UploaderSlot& slot = uploaderSlot();
    slot.uploader = std::move(uploader);
    // Ids are not reused: set, clear, set gives 1, 0, 2.
    slot.id = slot.uploader ? ++slot.lastId : 0;
}

}  // namespace eng
