/*
 * Restarts a skeleton from rest and chains one-shot animations into a looping idle on track 0. The
 * single-animation form passes its name on as a list of one, so the queueing and the idle notice
 * are kept in one place.
 */
#include "screens/skeleton_steps.h"

#include "platform/skeleton/skeleton_animation.h"

void restartFromSetupPose(eng::SkeletonAnimation& skeleton, SetupPose pose) {
    skeleton.clearTracks();
    if (pose == SetupPose::Whole) {
        skeleton.setToSetupPose();
    } else {
        skeleton.setSlotsToSetupPose();
    }
}

void playOnceThenIdle(eng::SkeletonAnimation& skeleton, const std::string& once, const std::string& idle,
                      const std::function<void()>& whenIdle) {
    playInTurnThenIdle(skeleton, {once}, idle, whenIdle);
}

void playInTurnThenIdle(eng::SkeletonAnimation& skeleton, const std::vector<std::string>& inTurn,
                        const std::string& idle, const std::function<void()>& whenIdle) {
    for (size_t i = 0; i < inTurn.size(); ++i) {
        if (i == 0) {
            skeleton.setAnimation(0, inTurn[i], false);
        } else {
            skeleton.addAnimation(0, inTurn[i], false);
        }
    }
    // An empty list leaves nothing to wait behind, so the idle is set at once; for {"a", "b"} the
    // calls are set a, add b, add idle.
    eng::TrackEntry* queued =
        inTurn.empty() ? skeleton.setAnimation(0, idle, true) : skeleton.addAnimation(0, idle, true);
    if (!queued) {
        if (whenIdle) whenIdle();
        return;
    }
    // The listener holds its own copy of whenIdle, since the caller's reference may be gone by the
    // time the idle starts.
    skeleton.setTrackStartListener(queued, [whenIdle](eng::TrackEntry*) {
        if (whenIdle) whenIdle();
    });
}
