#include "screens/skeleton_steps.h"

#include "platform/skeleton/skeleton_animation.h"

void playOnceThenIdle(eng::SkeletonAnimation& skeleton, const std::string& once, const std::string& idle,
                      const std::function<void()>& whenIdle) {
    skeleton.setAnimation(0, once, false);
    eng::TrackEntry* queued = skeleton.addAnimation(0, idle, true);
    if (!queued) {
        if (whenIdle) whenIdle();
        return;
    }
    skeleton.setTrackStartListener(queued, [whenIdle](eng::TrackEntry*) {
        if (whenIdle) whenIdle();
    });
}
