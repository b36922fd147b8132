#pragma once
// The application object the engine drives: launch, background, foreground,
// and the context attributes asked before the view exists.

#include <string>

namespace eng {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    bool operator==(const ContextAttributes&) const = default;
};

class Application {
public:
    // The newest object is the current one; an older one's destructor leaves it be.
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();
    // Called once on the engine thread when the renderer is ready; false stops the runner.
    virtual bool applicationDidLaunch() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initContextAttributes() {}

    static Application* current();
    static void setContextAttributes(const ContextAttributes& attributes);
    static ContextAttributes contextAttributes();

    std::string versionName() const;
};

}  // namespace eng
