#include "platform/texture/texture.h"

#include <atomic>

namespace eng {
namespace {

std::atomic<uint64_t> g_nextGeneration{0};

Texture2D::ReleaseObserver& releaseObserver() {
    static Texture2D::ReleaseObserver observer;
    return observer;
}

}  // namespace

Ptr<Texture2D> Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba, std::string path) {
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

}  // namespace eng
