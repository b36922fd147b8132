#pragma once
// What the tests need from the asset manifest and from the generator's
// record of the files it wrote.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace assettest {

struct Picture {
    std::string name;
    int width = 0, height = 0;
};

struct Pack {
    std::string name;
    std::vector<Picture> frames;
};

struct Skeleton {
    std::string base;
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<std::pair<std::string, double>> animations;
};

struct Sound {
    std::string name;
    double seconds = 0;
};

struct Manifest {
    bool rootFramesAsFiles = false;
    std::vector<Pack> packs;
    std::vector<Picture> files;
    std::vector<Skeleton> skeletons;
    std::vector<std::string> fonts;
    std::vector<Sound> sounds;
    // Pictures (by name) and skeletons (by base) whose placeholder size a
    // screen's logic depends on: hit boxes, drop targets and the like.
    std::set<std::string> sizedForLogic;
};

// Empty (and a test failure) when the file is missing or malformed.
Manifest loadManifest(const std::string& path);

// The paths the generator wrote itself; files dropped in by hand or copied
// from the override folder are real assets, checked only for presence.
std::set<std::string> generatedPaths(const std::string& treeRoot);

std::string readFile(const std::string& path);

}  // namespace assettest
