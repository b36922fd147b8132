/*
 * Brings the engine up at launch and halts or restarts frames and sound when the app leaves or
 * returns to the foreground. Launch depends on its order: the view and its design size come first,
 * the window measures taken from them go into GlobalVar and CustomVar, then the ad clients start,
 * and the splash scene runs last, with all of that in place.
 */
#include "app/game_application.h"

#include <algorithm>
#include <cmath>

#include "ads/native_ads.h"
#include "ads/tarvo_internal_ads.h"
#include "build_settings.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "platform/scene/director.h"
#include "screens/scene_splash.h"

namespace {
constexpr const char* kOfflineAdTitle = "Tovika Belajar Buah";
constexpr const char* kOfflineAdText = "Belajar mengenal nama-nama buah semakin asyik bersama Tovika";
constexpr const char* kOfflineAdPackage = "com.tarvostudio.tovikabuah";
constexpr const char* kOfflineAdIcon = "native_data/icon.png";
}  // namespace

GameApplication::~GameApplication() = default;

void GameApplication::initContextAttributes() {
    eng::Application::setContextAttributes({8, 8, 8, 8, 24, 8});
}

float GameApplication::contentScaleFactor(eng::Size framePixels) {
    // Small, medium and large content are all 1366 x 768, so this is always 1;
    // the rule stays for a future set of content sizes.
    const float mediumHeight = kContentSize.height;
    const float smallHeight = kContentSize.height;
    eng::Size content = kContentSize;
    if (framePixels.height > mediumHeight) {
        content = kContentSize;  // large
    } else if (framePixels.height > smallHeight) {
        content = kContentSize;  // medium
    }
    // With the present sizes this is the smaller of 768 / 768 = 1 and 1366 / 1024 = 1.33.
    return std::min(content.height / kDesignSize.height, content.width / kDesignSize.width);
}

bool GameApplication::applicationDidLaunch() {
    auto& director = eng::Director::instance();
    eng::GLView* view = director.getOpenGLView();
    if (!view) {
        const eng::Ptr<eng::GLView> created = eng::GLView::create(kWindowName);
        director.setOpenGLView(created);
        // The local owner ends with this block; afterwards the view lives through the director's
        // hold on it.
        view = created.get();
    }
    view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height, eng::ResolutionPolicy::FixedHeight);
    // With the height fixed at 768 the width follows the frame: 1280 x 720 gives about 1365 and
    // stays, while 2400 x 1080 would give about 1707 and is held to 1366 x 768, shown whole.
    if (director.getWinSize().width > kWidestDesignSize.width) {
        view->setDesignResolutionSize(kWidestDesignSize.width, kWidestDesignSize.height,
                                      eng::ResolutionPolicy::ShowAll);
    }
    view->setFrameZoomFactor(kFrameZoom);
    director.setDisplayStats(false);
    director.setAnimationInterval(kAnimationInterval);
    view->setContentScaleFactor(contentScaleFactor(view->getFrameSize()));

    // Read again, because the wide-frame case may have changed it. A width of 1366 gives (1366 -
    // 1024) / 2 = 171 as the side margin, and a height of 768 gives 0.
    const eng::Size win = director.getWinSize();
    GlobalVar::winSize = win;
    GlobalVar::relativeSize = {(win.width - kDesignSize.width) * 0.5f, (win.height - kDesignSize.height) * 0.5f};
    CustomVar::jarakX = static_cast<int>((win.width - kDesignSize.width) * 0.5f);

    NativeAds::initWithAdspotID(settings::kNativeAdSpotId);
    NativeAds::setOfflineData(kOfflineAdTitle, kOfflineAdText, kOfflineAdPackage, kOfflineAdIcon);
    TarvoInternalAds::init();

    director.runWithScene(SceneSplash::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
    TarvoAudio::pauseAllEffects();
    TarvoAudio::pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
    TarvoAudio::resumeAllEffects();
    TarvoAudio::resumeBackgroundMusic();
}
