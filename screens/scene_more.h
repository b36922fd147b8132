#pragma once
// The maker's more-apps page over the whole window, without header or
// buttons. Once the page has loaded, any link opens in the system browser and
// the screen starts afresh; the exit address closes it.

#include "screens/web_page_screen.h"

class SceneMore : public WebPageScreen {
public:
    static constexpr const char* kExitMarker = "gameview:exit";

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneMore>(); }
    const char* className() const override { return "SceneMore"; }
    bool init() override;

    // The more-apps page's address.
    static std::string pageAddress();

    void buttonSkipCallback(eng::MenuItem* sender);
    // Loads the page again; no visible button leads here.
    void buttonHomeCallback(eng::MenuItem* sender);

    // 1 once the page has finished loading, until the next link.
    int loaded = 0;

protected:
    void onBackKey() override { buttonSkipCallback(buttonClose); }
    bool onShouldStartLoading(eng::WebView* view, const std::string& url) override;
    void onDidFinishLoading(eng::WebView* view, const std::string& url) override;
};
