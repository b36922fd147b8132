#pragma once
// Turns the manifest into independent jobs, each making one or a few files,
// so that they can run side by side.

#include "label_painter.h"
#include "manifest.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct GeneratedFile {
    std::string path;  // relative to the asset tree
    std::vector<uint8_t> bytes;
};

// A job appends its files; on failure it returns false and says why.
using Job = std::function<bool(LabelPainter&, std::vector<GeneratedFile>&, std::string&)>;

std::vector<Job> planJobs(const Manifest& manifest, const std::filesystem::path& fontFolder);

// Runs the jobs on a few threads; every thread gets its own painter using
// the label font. Returns false and the first error when a job failed.
bool runJobs(const std::vector<Job>& jobs, const std::filesystem::path& labelFont, std::vector<GeneratedFile>& files,
             std::string& error);

}  // namespace assetgen
