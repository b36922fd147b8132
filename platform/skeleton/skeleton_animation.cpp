/*
 * Runs a skeleton node: it loads the export and atlas, hands track changes to the animation state,
 * and works out the pose from the tracks on demand. Track changes, updates and reloads only mark
 * the pose stale; the next reader of the pose pays for one recalculation, and later readers share
 * it. Each update advances the tracks first and calls listeners afterwards, so a listener may
 * change tracks or reload the node. With no files loaded, queries give empty or null answers.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <cmath>

#include "platform/base/engine_time.h"
#include "platform/base/log.h"

namespace eng {
namespace {

constexpr const char* kTag = "skeleton";
constexpr size_t kKeptFirings = 256;

}  // namespace

Ptr<SkeletonAnimation> SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                             float scale) {
    Ptr<SkeletonAnimation> node(new SkeletonAnimation());
    node->initWithJsonFile(jsonFile, atlasFile, scale);
    return node;
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    state_.clearTracks();
    jsonFile_ = jsonFile;
    atlasFile_ = atlasFile;
    // A NaN or infinite scale would spread into every corner and bound computed from it.
    if (!std::isfinite(scale)) {
        logWarning(kTag, "\"" + jsonFile + "\": data scale is not a number; 1 is used");
        scale = 1.0f;
    }
    dataScale_ = scale;
    std::string error;
    files_ = loadSkeletonFiles(jsonFile, atlasFile, &error);
    if (!files_) logWarning(kTag, error + "; an empty skeleton stands in");
    // These entries point into the atlas of the previous files, so they are emptied before the
    // early return as well as before a refill.
    regionOf_.clear();
    setupPieces_.clear();
    poseStale_ = true;
    if (!files_) return false;
    // One entry per attachment, in the same order, since the geometry step gets this list beside
    // the attachments. An attachment without a region keeps its place as null.
    for (const AttachmentData& a : files_->data.attachments) regionOf_.push_back(files_->atlas.findRegion(a.path));
    SkeletonPose setup;
    setup.setToSetup(files_->data);
    setup.updateWorld(files_->data);
    skeletonGeometry(files_->data, regionOf_, setup, dataScale_, setupPieces_);
    return true;
}

// Checks the track before the name, so a bad index is reported even on an empty skeleton. The
// result points into the loaded files and is good only until the next load.
const AnimationData* SkeletonAnimation::animationFor(int trackIndex, const std::string& name, const char* call) const {
    if (trackIndex < 0 || trackIndex >= AnimationState::kMaxTracks) {
        logWarning(kTag, std::string(call) + ": track " + std::to_string(trackIndex) + " does not exist");
        return nullptr;
    }
    const AnimationData* anim = files_ ? files_->data.findAnimation(name) : nullptr;
    if (!anim) logWarning(kTag, std::string(call) + ": \"" + jsonFile_ + "\" has no animation \"" + name + "\"");
    return anim;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    poseStale_ = true;
    const AnimationData* anim = animationFor(trackIndex, name, "setAnimation");
    return anim ? state_.setAnimation(trackIndex, anim->name, anim->duration, loop) : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    poseStale_ = true;
    const AnimationData* anim = animationFor(trackIndex, name, "addAnimation");
    return anim ? state_.addAnimation(trackIndex, anim->name, anim->duration, loop, delay) : nullptr;
}

void SkeletonAnimation::clearTracks() {
    state_.clearTracks();
    poseStale_ = true;
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    state_.clearTrack(trackIndex);
    poseStale_ = true;
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, TrackListener listener) {
    // Entries already discarded are passed over along with null, so a caller may hand in the
    // result of a failed setAnimation unchecked.
    if (entry && !entry->isDiscarded()) entry->setStartListener(std::move(listener));
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, TrackListener listener) {
    if (entry && !entry->isDiscarded()) entry->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setToSetupPose() { ++poseCalls_.setupPose; }
void SkeletonAnimation::setBonesToSetupPose() { ++poseCalls_.bonesToSetupPose; }
void SkeletonAnimation::setSlotsToSetupPose() { ++poseCalls_.slotsToSetupPose; }

// Rests on the export's stated bounds, not the current pose, so it does not follow the animation.
// Bounds of 200 by 100 at data scale 0.5 enter the node's transform as 100 by 50.
Rect SkeletonAnimation::getBoundingBox() const {
    if (!files_) return Rect(getPosition(), Size{});
    const Rect b = files_->data.bounds;
    const Rect scaled(b.origin * dataScale_, b.size * dataScale_);
    if (scaled.isEmpty()) return Rect(nodeToParentTransform().apply(scaled.origin), Size{});
    return nodeToParentTransform().applyToRect(scaled);
}

void SkeletonAnimation::workOutPose() const {
    const SkeletonData& data = files_->data;
    // Starting from the setup pose each time keeps earlier frames from piling up, and returns
    // bones no track touches to their setup values.
    pose_.setToSetup(data);
    // Later tracks over earlier ones; an entry still waiting out its delay shows nothing yet.
    for (int track = 0; track < state_.trackCount(); ++track) {
        const TrackEntry* entry = state_.current(track);
        if (!entry || entry->getTrackTime() < 0.0f) continue;
        // Entries are matched to their animation by name at each recalculation.
        if (const AnimationData* anim = data.findAnimation(entry->getAnimationName()))
            pose_.apply(data, *anim, entry->getAnimationTime());
    }
    // World transforms wait until every track is applied, because they combine the final local
    // values of a bone and its parents; the geometry then reads them.
    pose_.updateWorld(data);
    skeletonGeometry(data, regionOf_, pose_, dataScale_, posed_);
    poseStale_ = false;
}

// The reference is to a shared buffer that the next recalculation overwrites, so callers should
// not hold it across track changes.
const std::vector<PosedPiece>& SkeletonAnimation::currentPose() const {
    if (!files_) return setupPieces_;  // empty
    if (poseStale_) workOutPose();
    return posed_;
}

const SkeletonPose& SkeletonAnimation::currentBones() const {
    if (files_ && poseStale_) workOutPose();
    return pose_;
}

Rect SkeletonAnimation::getPosedBounds() const {
    const Rect b = piecesBounds(currentPose());
    if (b.isEmpty()) return Rect(getPosition(), Size{});
    return nodeToParentTransform().applyToRect(b);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Keeps the latest 256 firings: the 257th pushes out the oldest.
void SkeletonAnimation::record(TrackEvent::Kind kind, const TrackEntry& entry) {
    if (firings_.size() >= kKeptFirings) firings_.erase(firings_.begin());
    firings_.push_back({kind, entry.getTrackIndex(), entry.getAnimationName(), EngineTime::frame()});
}

void SkeletonAnimation::update(float dt) {
    const Ptr<SkeletonAnimation> keep(this);  // a listener may remove or reload the node
    std::vector<TrackEvent> events;
    state_.update(static_cast<double>(dt) * timeScale_, events);
    // Marked before the listeners run, so one that asks for the pose sees the advanced tracks.
    poseStale_ = true;
    for (const TrackEvent& e : events) {
        // An earlier listener in this same batch may have discarded the entry, for example by
        // clearing the tracks; its pending event is then dropped.
        if (e.entry->isDiscarded()) continue;
        // Copied: the listener may replace itself or clear the tracks.
        const TrackListener listener = e.kind == TrackEvent::Kind::Start ? e.entry->onStart_ : e.entry->onComplete_;
        if (!listener) continue;
        // Recorded before the call, so the listener already finds its own firing in the list.
        // Events without a listener leave no record.
        record(e.kind, *e.entry);
        listener(e.entry.get());
    }
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    if (files_)
        for (const AnimationData& a : files_->data.animations) names.push_back(a.name);
    return names;
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return files_ && files_->data.findAnimation(name);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const AnimationData* a = files_ ? files_->data.findAnimation(name) : nullptr;
    // Zero is a possible length, so -1 marks an unknown name or an empty skeleton.
    return a ? a->duration : -1.0f;
}

}  // namespace eng
