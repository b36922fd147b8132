// assetgen: writes the placeholder asset tree that the game runs on here.
//
//   assetgen --manifest assets/manifest.json --out <tree> [--override assets/override] [--fonts <folder>]
//
// Every picture is a labelled box, the packs are texture-packer property
// lists with their sheet, the skeletons are skeletal JSON exports with their
// atlas and page, the fonts are free fonts copied under the game's names and
// the sounds are short Ogg Vorbis files. Files this tool did not write are
// never replaced (see output_tree.h).

#include "asset_jobs.h"
#include "manifest.h"
#include "output_tree.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

struct Arguments {
    std::string manifest, out, overrideFolder, fonts = "/usr/share/fonts/truetype/dejavu";
};

bool parseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (flag == "--manifest") args.manifest = value;
        else if (flag == "--out") args.out = value;
        else if (flag == "--override") args.overrideFolder = value;
        else if (flag == "--fonts") args.fonts = value;
        else return false;
    }
    return !args.manifest.empty() && !args.out.empty();
}

int fail(const std::string& message) {
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    return 1;
}

int run(const Arguments& args) {
    std::ifstream in(args.manifest, std::ios::binary);
    if (!in) return fail("cannot read the manifest " + args.manifest);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto manifest = assetgen::parseManifest(text.str(), error);
    if (!manifest) return fail(error);

    std::vector<assetgen::GeneratedFile> files;
    if (!assetgen::runJobs(assetgen::planJobs(*manifest, args.fonts), std::filesystem::path(args.fonts) / manifest->labelFont,
                           files, error))
        return fail(error);

    std::set<std::string> seen;
    for (const auto& f : files)
        if (!seen.insert(f.path).second) return fail("two entries of the manifest both make " + f.path);

    assetgen::OutputTree tree(args.out, args.overrideFolder.empty() ? std::filesystem::path() : std::filesystem::path(args.overrideFolder));
    if (!tree.open(error)) return fail(error);
    for (const auto& f : files) tree.put(f.path, f.bytes);
    if (!tree.finish(error)) return fail(error);

    const auto& c = tree.counts();
    std::printf("assetgen: %zu files in %s: %d written, %d unchanged, %d copied from the override folder, %d removed\n",
                files.size(), args.out.c_str(), c.written, c.unchanged, c.copied, c.removed);
    for (const std::string& path : tree.keptPaths())
        std::printf("assetgen: kept %s (not written by assetgen)\n", path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: assetgen --manifest <manifest.json> --out <folder> [--override <folder>] [--fonts <folder>]\n");
        return 2;
    }
    try {
        return run(args);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
