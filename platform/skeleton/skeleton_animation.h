#pragma once
// A skeleton node from a skeletal-animation JSON export and its atlas. The
// creation scale is a data scale: it scales the bounds (and the drawing),
// separately from the node's own scale; the content size stays (0, 0).
// Animations play on tracks (see AnimationState); the node advances them in
// its own per-frame update, which starts when it enters the running scene,
// and draws the pose its tracks give (later tracks over earlier ones).
// A missing or broken file is a warning and leaves an empty skeleton: no
// animations, empty bounds.

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_geometry.h"
#include "platform/skeleton/skeleton_pose.h"
#include "platform/skeleton/skeleton_files.h"

namespace eng {

class SkeletonAnimation : public Node {
public:
    [[nodiscard]] static Ptr<SkeletonAnimation> createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                     float scale = 1.0f);
    ~SkeletonAnimation() override;
    const char* kind() const override { return "Skeleton"; }
    void draw(Canvas& canvas) const override;

    // Reloads the node from other files and data scale. Position, tag, z,
    // parent and actions stay; the tracks are emptied and listeners still
    // pending never fire. False (with a warning) leaves an empty skeleton.
    bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);

    // Replaces the track's entry and its queue; null with a warning for an unknown name.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queued after the track's last entry; null with a warning for an unknown name.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    // Drops every entry; nothing fires.
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    TrackEntry* getCurrent(int trackIndex = 0) const { return state_.current(trackIndex); }
    std::vector<TrackEntry*> getQueue(int trackIndex = 0) const { return state_.queue(trackIndex); }

    using TrackListener = TrackEntry::Listener;
    void setTrackStartListener(TrackEntry* entry, TrackListener listener);
    void setTrackCompleteListener(TrackEntry* entry, TrackListener listener);

    // The pose is worked out from the setup pose and the tracks whenever it is
    // drawn, so these are recorded only.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // 0 pauses the tracks; negative counts as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    float getTimeScale() const { return timeScale_; }

    // The header bounds times the data scale, through the node's transform.
    Rect getBoundingBox() const override;
    // Around what the current pose draws, through the node's transform; at
    // the node's position, empty, when it draws nothing.
    Rect getPosedBounds() const;

    void update(float dt) override;
    void onEnter() override;

    // --- what was read ---
    bool isLoaded() const { return files_ != nullptr; }
    const std::string& getJsonFile() const { return jsonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getDataScale() const { return dataScale_; }
    // Null for an empty skeleton.
    const SkeletonData* getSkeletonData() const { return files_ ? &files_->data : nullptr; }
    const Atlas* getAtlas() const { return files_ ? &files_->atlas : nullptr; }
    std::vector<std::string> getAnimationNames() const;
    bool hasAnimation(const std::string& name) const;
    // Seconds; -1 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    // Node space (data scale applied); the setup pose is worked out once per load.
    const std::vector<PosedPiece>& setupPose() const { return setupPieces_; }
    // The pose of the current track entries, worked out again after the tracks change.
    const std::vector<PosedPiece>& currentPose() const;
    const SkeletonPose& currentBones() const;
    // The picture of an atlas page (see SkeletonFiles::pageTexture); null for an empty skeleton.
    Texture2D* pageTexture(int page) const { return files_ ? files_->pageTexture(page) : nullptr; }
    // The atlas says the page's colours are premultiplied by their alpha.
    bool pagePremultiplied(int page) const;

    // --- test hooks ---
    struct PoseCalls {
        int setupPose = 0;
        int bonesToSetupPose = 0;
        int slotsToSetupPose = 0;
    };
    const PoseCalls& poseCalls() const { return poseCalls_; }
    struct ListenerFiring {
        TrackEvent::Kind kind;
        int track;
        std::string animation;
        uint64_t frame;
    };
    // The most recent firings, oldest first.
    const std::vector<ListenerFiring>& listenerFirings() const { return firings_; }

private:
    SkeletonAnimation() = default;
    const AnimationData* animationFor(int trackIndex, const std::string& name, const char* call) const;
    void record(TrackEvent::Kind kind, const TrackEntry& entry);
    void workOutPose() const;
    void drawPieces(Canvas& canvas, const std::vector<PosedPiece>& pieces, size_t begin, size_t end) const;
    void drawStencil(Canvas& canvas, const PosedPiece& clip) const;
    void drawPicture(Canvas& canvas, const PosedPiece& piece) const;

    std::string jsonFile_;
    std::string atlasFile_;
    float dataScale_ = 1.0f;
    Ptr<SkeletonFiles> files_;
    std::vector<const AtlasRegion*> regionOf_;  // per attachment
    std::vector<PosedPiece> setupPieces_;
    mutable SkeletonPose pose_;
    mutable std::vector<PosedPiece> posed_;
    mutable bool poseStale_ = true;
    AnimationState state_;
    float timeScale_ = 1.0f;
    PoseCalls poseCalls_;
    std::vector<ListenerFiring> firings_;
};

}  // namespace eng
