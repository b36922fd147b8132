#pragma once
// The application object: context attributes, launch, background, foreground.

#include "platform/app/application.h"
#include "platform/base/geometry.h"

class GameApplication : public eng::Application {
public:
    ~GameApplication() override;
    bool applicationDidLaunch() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initContextAttributes() override;

    // The design frame.
    static constexpr eng::Size kDesignSize{1024, 768};
    static constexpr eng::Size kWidestDesignSize{1366, 768};
    static constexpr eng::Size kContentSize{1366, 768};  // small, medium and large alike
    static constexpr float kFrameZoom = 0.75f;
    static constexpr double kAnimationInterval = 1.0 / 60.0;
    static constexpr const char* kWindowName = "TovikaSayur";

    // min(content height / 768, content width / 1024) for the content size the frame picks.
    static float contentScaleFactor(eng::Size framePixels);
};

// The process-wide owner slot the load hook fills.
GameApplication* currentGameApplication();
