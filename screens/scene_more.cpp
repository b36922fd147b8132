/*
 * Shows a web page and decides, for each address the view asks about, whether it loads there,
 * opens outside or closes the screen. The loaded flag tells the page's own loading (0) from a link
 * followed afterwards (1). It is set when a load finishes and cleared before the screen or the
 * page is loaded again.
 */
#include "screens/scene_more.h"

#include "core/game_servers.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "platform/net/server_addresses.h"

namespace {

const WebPageScreen::Layout& layout() {
    using S = WebPageScreen;
    // Built on the first call and kept, so the returned reference stays valid.
    static const S::Layout kLayout{
        .header = {S::Source::SpriteFrame, "SceneMore/IDHeader.png", "SceneMore/ENHeader.png"},
        .spinner = {S::Source::SpriteFrame, "SceneMore/loading.png", "SceneMore/loading.png"},
        .spinnerAt = {512, 384},
        .spinnerScale = 0.5f,
        .spinnerGrey = false,
        .viewArea = S::ViewArea::WholeWindow,
        .chrome = S::Chrome::Hidden,
    };
    return kLayout;
}

}  // namespace

std::string SceneMore::pageAddress() { return serverUrl(GameServer::AppsPage, "/brand/tovika"); }

bool SceneMore::init() {
    if (!ScreenFrame::init()) return false;
    loaded = 0;
    build(layout(), pageAddress(), [this](eng::MenuItem* s) { buttonSkipCallback(s); },
          [this](eng::MenuItem* s) { buttonHomeCallback(s); });
    return true;
}

bool SceneMore::onShouldStartLoading(eng::WebView*, const std::string& url) {
    // Tested first, so the exit link works whether or not the page has finished loading.
    if (url.find(kExitMarker) != std::string::npos) {
        buttonSkipCallback(buttonClose);
        return false;
    }
    // A link followed after the page has finished goes to jniShowUrl, and the screen is rebuilt.
    if (loaded == 1) {
        GlobalVar::jniShowUrl(url.c_str());
        loaded = 0;
        rebuild(&SceneMore::scene);
        return eng::isHttpOrHttpsUrl(url);
    }
    // Only web pages load in the view; anything else is the browser's to refuse or open.
    if (!eng::isHttpOrHttpsUrl(url)) {
        GlobalVar::jniShowUrl(url.c_str());
        return false;
    }
    showLoading();
    return true;
}

void SceneMore::onDidFinishLoading(eng::WebView* view, const std::string& url) {
    WebPageScreen::onDidFinishLoading(view, url);
    loaded = 1;
}

void SceneMore::buttonSkipCallback(eng::MenuItem*) { close(); }

void SceneMore::buttonHomeCallback(eng::MenuItem*) {
    // Must come before loadURL: with loaded still 1, the page's own address would be taken for a
    // followed link and sent outside.
    loaded = 0;
    TarvoAudio::playEffect("sfx/touch");
    webView->loadURL(pageAddress());
}
