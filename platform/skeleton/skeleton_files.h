#pragma once
// Reads a skeleton's JSON export and its atlas from the package, checks that
// every atlas page is there, and keeps the result for later nodes of the
// same files (a changed file is read again).

#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/texture/texture.h"

namespace eng {

struct SkeletonFiles : Ref {
    SkeletonData data;
    Atlas atlas;

    // The picture of an atlas page, decoded on first use and kept with the
    // files, so drawing asks the file system nothing frame by frame. Null
    // when the page cannot be had (asked again next time; the first failure
    // of a page is a warning naming it). Engine thread.
    Texture2D* pageTexture(int page) const;

private:
    struct PagePicture {
        Ptr<Texture2D> texture;
        bool warned = false;
    };
    mutable std::vector<PagePicture> pagePictures_;
};

// Null with *error when a file is missing or unreadable, or a page is missing.
Ptr<SkeletonFiles> loadSkeletonFiles(const std::string& jsonFile, const std::string& atlasFile, std::string* error);
void clearSkeletonFileCache();

}  // namespace eng
