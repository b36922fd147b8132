#pragma once
// The maker's store page for this app, under a header with close and reload
// buttons. Links inside the store's domain load in the page; any other opens
// in the system browser while the page stays. The back key walks back
// through the pages before it leaves.

#include "screens/web_page_screen.h"

class SceneTokoTarvo : public WebPageScreen {
public:
    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneTokoTarvo>(); }
    const char* className() const override { return "SceneTokoTarvo"; }
    bool init() override;

    void buttonCloseCallback(eng::MenuItem* sender);
    // A fresh store screen without a transition.
    void buttonRefreshCallback(eng::MenuItem* sender);

    // The store page of this app, made once with the screen.
    std::string storeAddress;

protected:
    void onBackKey() override;
    bool onShouldStartLoading(eng::WebView* view, const std::string& url) override;
};
