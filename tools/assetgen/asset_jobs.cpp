/*
 * Builds the asset files in memory: planJobs turns manifest entries into closures, and runJobs
 * shares them out among worker threads. Each job gets the painter of the thread it runs on and
 * appends to a result list of its own, so jobs share no output. Only when no error was recorded
 * are the lists joined, in job order, into the caller's vector.
 */
#include "asset_jobs.h"

#include "placeholder_picture.h"
#include "png_encoder.h"
#include "shelf_packer.h"
#include "skeleton_writer.h"
#include "sound_encoder.h"
#include "texture_pack_writer.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace assetgen {
namespace {

constexpr int kSheetWidth = 2056;  // two 1024-wide backgrounds side by side, with padding
constexpr int kFramePadding = 2;

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

bool addPng(const std::string& path, const Image& image, std::vector<GeneratedFile>& out, std::string& error) {
    auto png = encodePng(image);
    if (!png) {
        error = "PNG encoding failed for " + path;
        return false;
    }
    out.push_back({path, std::move(*png)});
    return true;
}

// The entry is captured by value, so the job does not depend on the manifest staying alive until
// it runs. The other job makers do the same.
Job packJob(const PackEntry& pack) {
    return [pack](LabelPainter& painter, std::vector<GeneratedFile>& out, std::string& error) {
        std::vector<BoxSize> sizes;
        for (const PictureEntry& f : pack.frames) sizes.push_back({f.width, f.height});
        // rects[i] is used below as the place of frames[i], so the packer must return rectangles
        // in input order, whatever order it packs them in.
        const PackedSheet sheet = packShelves(sizes, kSheetWidth, kFramePadding);
        Image texture(sheet.width, sheet.height);
        std::vector<PackedFrame> frames;
        for (size_t i = 0; i < pack.frames.size(); ++i) {
            const PictureEntry& f = pack.frames[i];
            texture.paste(drawPlaceholder(f.name, f.width, f.height, f.alpha, painter), sheet.rects[i].x, sheet.rects[i].y);
            frames.push_back({f.name, sheet.rects[i]});
        }
        const std::string textureName = pack.name + ".png";
        // The plist gets the bare texture name, without tpack/, as both files sit in the same
        // folder. If the PNG then fails, this entry stays in out, but runJobs discards all results
        // after an error.
        out.push_back({"tpack/" + pack.name + ".plist", bytesOf(texturePackPlist(frames, textureName, sheet.width, sheet.height))});
        return addPng("tpack/" + textureName, texture, out, error);
    };
}

// The name serves as the output path exactly as given, extension included, and is also handed to
// the drawing.
Job pictureJob(const PictureEntry& picture) {
    return [picture](LabelPainter& painter, std::vector<GeneratedFile>& out, std::string& error) {
        return addPng(picture.name, drawPlaceholder(picture.name, picture.width, picture.height, picture.alpha, painter), out,
                      error);
    };
}

Job skeletonJob(const SkeletonEntry& skeleton) {
    return [skeleton](LabelPainter& painter, std::vector<GeneratedFile>& out, std::string& error) {
        out.push_back({skeleton.base + ".json", bytesOf(skeletonJson(skeleton))});
        out.push_back({skeleton.base + ".atlas", bytesOf(skeletonAtlas(skeleton))});
        const Image page = drawPlaceholder(skeleton.base, skeletonPageWidth(skeleton), skeletonPageHeight(skeleton), 255, painter);
        return addPng(skeletonPagePath(skeleton), page, out, error);
    };
}

Job fontJob(const FontEntry& font, const std::filesystem::path& folder) {
    return [font, folder](LabelPainter&, std::vector<GeneratedFile>& out, std::string& error) {
        const std::filesystem::path source = folder / font.source;
        std::ifstream in(source, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) bytes.clear();
        // A missing font and an empty one both end up here with no bytes.
        if (bytes.empty()) {
            error = "font " + font.path + ": cannot read " + source.string() +
                    " (install fonts-dejavu-core and fonts-dejavu-extra, or set TOVIKA_FONT_DIR)";
            return false;
        }
        out.push_back({font.path, std::move(bytes)});
        return true;
    };
}

Job soundJob(const SoundEntry& sound) {
    return [sound](LabelPainter&, std::vector<GeneratedFile>& out, std::string& error) {
        std::string why;
        auto ogg = encodeOggVorbis(synthesiseSound(sound), sound.name, why);
        if (!ogg) {
            error = "sound " + sound.name + ": " + why;
            return false;
        }
        out.push_back({sound.name + ".ogg", std::move(*ogg)});
        return true;
    };
}

}  // namespace

// Workers take jobs from the front of this list, so its order decides what starts first, and also
// the order of the finished files.
std::vector<Job> planJobs(const Manifest& manifest, const std::filesystem::path& fontFolder) {
    std::vector<Job> jobs;
    // Longest first, so the big sheets and the music do not finish last.
    for (const PackEntry& pack : manifest.packs) jobs.push_back(packJob(pack));
    for (const SoundEntry& sound : manifest.sounds)
        if (sound.kind == SoundKind::Music) jobs.push_back(soundJob(sound));
    for (const SkeletonEntry& skeleton : manifest.skeletons) jobs.push_back(skeletonJob(skeleton));
    for (const PictureEntry& file : manifest.files) jobs.push_back(pictureJob(file));
    // Frames whose name has no folder are also written as separate pictures: a.png gets its own
    // file, ui/a.png does not.
    if (manifest.rootFramesAsFiles)
        for (const PackEntry& pack : manifest.packs)
            for (const PictureEntry& frame : pack.frames)
                if (frame.name.find('/') == std::string::npos) jobs.push_back(pictureJob(frame));
    for (const FontEntry& font : manifest.fonts) jobs.push_back(fontJob(font, fontFolder));
    for (const SoundEntry& sound : manifest.sounds)
        if (sound.kind != SoundKind::Music) jobs.push_back(soundJob(sound));
    return jobs;
}

bool runJobs(const std::vector<Job>& jobs, const std::filesystem::path& labelFont, std::vector<GeneratedFile>& files,
             std::string& error) {
    std::atomic<size_t> next{0};
    std::mutex lock;
    // Sized before any thread starts and not resized after, so each worker can write its job's
    // slot without the lock.
    std::vector<std::vector<GeneratedFile>> results(jobs.size());
    std::string firstError;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);

    auto worker = [&] {
        // FreeType faces must not be used by several threads at once, hence one painter per
        // worker.
        LabelPainter painter;
        std::string why;
        if (!painter.open(labelFont.string(), why)) {
            // This worker leaves without taking a job, and the recorded error fails the whole run
            // even if the others finish every job.
            std::lock_guard guard(lock);
            if (firstError.empty()) firstError = why;
            return;
        }
        // The atomic increment hands each index to one worker. With 3 jobs and 8 workers, five
        // draw an index of 3 or more and stop.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            why.clear();
            if (!jobs[i](painter, results[i], why)) {
                std::lock_guard guard(lock);
                // Keeps the first error in time, not in job order, and the remaining jobs still
                // run. A failing job must set a message, since an empty one does not count as an
                // error below.
                if (firstError.empty()) firstError = why;
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 threads means 3 spawned here.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // After the joins no worker is left, so firstError and results can be read without the lock.
    for (std::thread& t : pool) t.join();

    if (!firstError.empty()) {
        error = firstError;
        return false;
    }
    for (auto& r : results)
        for (auto& f : r) files.push_back(std::move(f));
    return true;
}

}  // namespace assetgen
