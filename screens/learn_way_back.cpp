/*
 * Changes the music before asking for the next scene, so if scene() gives null the main theme
 * plays while the current scene stays.
 */
#include "screens/learn_way_back.h"

#include "core/tarvo_audio.h"
#include "platform/scene/director.h"
#include "screens/scene_pilih_belajar.h"
#include "screens/screen_frame.h"

namespace game {

void leaveLearnActivity() {
    TarvoAudio::stopBackgroundMusic();
    TarvoAudio::playMainTheme();
    if (eng::Ptr<eng::Scene> next = ScenePilihBelajar::scene()) {
        eng::Director::instance().replaceScene(next, ScreenFrame::kFadeSeconds);
    }
}

}  // namespace game
