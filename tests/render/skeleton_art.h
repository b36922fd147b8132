#pragma once
// Skeleton exports written by a test: the JSON, the atlas text and the page
// pictures, under a fresh asset root that the fixture removes afterwards.
// Every file gets its own name, so the caches never mistake one for another.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/file_utils.h"
#include "platform/render/png_writer.h"

class SkeletonArt {
public:
    SkeletonArt() : root_(std::filesystem::temp_directory_path() / ("skeleton-art-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "spine");
        eng::FileUtils::setAssetRoot(root_.string());
    }
    ~SkeletonArt() { std::filesystem::remove_all(root_); }
    SkeletonArt(const SkeletonArt&) = delete;
    SkeletonArt& operator=(const SkeletonArt&) = delete;

    // RGBA rows, top row first.
    void page(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const {
        const eng::Status written = eng::writePngRgba((root_ / "spine" / name).string(), width, height, rgba);
        if (!written.ok()) throw std::runtime_error(written.message());
    }
    // Writes "spine/<name>.json" and "spine/<name>.atlas".
    void skeleton(const std::string& name, const std::string& json, const std::string& atlas) const {
        std::ofstream(root_ / "spine" / (name + ".json")) << json;
        std::ofstream(root_ / "spine" / (name + ".atlas")) << atlas;
    }

private:
    std::filesystem::path root_;
};
