#pragma once
// The asset manifest: every name the game asks for, with the size of each
// picture, the bounds and animation lengths of each skeleton and the length
// of each sound.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct PictureEntry {
    std::string name;
    int width = 0;
    int height = 0;
    int alpha = 255;  // fill opacity; dimmers and invisible touch panels are see-through
};

struct PackEntry {
    std::string name;
    std::vector<PictureEntry> frames;
};

struct SkeletonEntry {
    std::string base;  // path without ".json" / ".atlas"
    double x = 0, y = 0, width = 0, height = 0;  // setup-pose bounds
    std::vector<std::pair<std::string, double>> animations;  // name, seconds
};

struct FontEntry {
    std::string path;
    std::string source;  // file name in the free-font folder
};

enum class SoundKind { Tone, Click, Music };

struct SoundEntry {
    std::string name;  // without ".ogg"
    double seconds = 0;
    SoundKind kind = SoundKind::Tone;
};

struct Manifest {
    std::string labelFont;
    bool rootFramesAsFiles = false;
    std::vector<PackEntry> packs;
    std::vector<PictureEntry> files;
    std::vector<SkeletonEntry> skeletons;
    std::vector<FontEntry> fonts;
    std::vector<SoundEntry> sounds;
};

// Parses and checks the manifest; on failure returns nothing and says why.
std::optional<Manifest> parseManifest(const std::string& json, std::string& error);

}  // namespace assetgen
