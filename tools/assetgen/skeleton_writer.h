#pragma once
// A skeleton in the common skeletal-animation JSON export (3.8 layout) with
// its text atlas: one bone, one slot, one region attachment, and per
// animation a rotate and a scale timeline whose last key is its length.

#include "manifest.h"

#include <string>

namespace assetgen {

// The atlas page and region share the skeleton's file name, e.g. "Tovika".
std::string skeletonRegionName(const SkeletonEntry& skeleton);
std::string skeletonPagePath(const SkeletonEntry& skeleton);  // "<base>.png"
int skeletonPageWidth(const SkeletonEntry& skeleton);
int skeletonPageHeight(const SkeletonEntry& skeleton);

std::string skeletonJson(const SkeletonEntry& skeleton);
std::string skeletonAtlas(const SkeletonEntry& skeleton);

}  // namespace assetgen
