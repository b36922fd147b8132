#pragma once
// A skeleton in the common skeletal-animation JSON export (3.8 layout) with
// its text atlas: one bone, one slot, one region attachment, and per
// animation a rotate and a scale timeline whose last key is its length.

#include "manifest.h"

#include <string>

namespace assetgen {

// The atlas page and region share the skeleton's file name, e.g. "Tovika".
std::string skeletonRegionName(const SkeletonSpec& skeleton);
std::string skeletonPagePath(const SkeletonSpec& skeleton);  // "<base>.png"
int skeletonPageWidth(const SkeletonSpec& skeleton);
int skeletonPageHeight(const SkeletonSpec& skeleton);

std::string skeletonJson(const SkeletonSpec& skeleton);
std::string skeletonAtlas(const SkeletonSpec& skeleton);

}  // namespace assetgen
