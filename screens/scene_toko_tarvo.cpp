/*
 * Puts the store page on the shared web page screen and decides where its links, buttons and back
 * key lead. init makes the address and hands it to build with both button handlers; later
 * navigations pass through onShouldStartLoading, and closing goes through one handler whether the
 * button or the back key asks for it.
 */
#include "screens/scene_toko_tarvo.h"

#include "core/game_servers.h"
#include "core/global_var.h"
#include "core/percent_encoding.h"
#include "core/tarvo_audio.h"
#include "platform/net/server_addresses.h"

namespace {

const WebPageScreen::Layout& layout() {
    using S = WebPageScreen;
    static const S::Layout kLayout{
        .header = {S::Source::File, "internal/store/HeaderStore.png", "internal/store/EN_HeaderStore.png"},
        .spinner = {S::Source::File, "internal/store/LoadingSpin.png", "internal/store/LoadingSpin.png"},
        .spinnerAt = {512, 324},
        .spinnerScale = 1,
        .spinnerGrey = true,
        .viewArea = S::ViewArea::BelowHeader,
        .chrome = S::Chrome::Shown,
    };
    return kLayout;
}

}  // namespace

bool SceneTokoTarvo::init() {
    if (!ScreenFrame::init()) return false;
    storeAddress = serverUrl(GameServer::StorePage, "/" + percentEncoded(GlobalVar::jniGetPackageName()) + "/android");
    build(layout(), storeAddress, [this](eng::MenuItem* s) { buttonCloseCallback(s); },
          [this](eng::MenuItem* s) { buttonRefreshCallback(s); });
    return true;
}

bool SceneTokoTarvo::onShouldStartLoading(eng::WebView*, const std::string& url) {
    // Outside the store, or not a web page: the browser's to open or refuse.
    if (url.find(storeDomain()) == std::string::npos || !eng::isHttpOrHttpsUrl(url)) {
        GlobalVar::jniShowUrl(url.c_str());
        return false;
    }
    showLoading();
    return true;
}

void SceneTokoTarvo::buttonCloseCallback(eng::MenuItem*) { close(); }

void SceneTokoTarvo::buttonRefreshCallback(eng::MenuItem*) {
    // Once a leave has begun the reload is dropped, before any sound or removal.
    if (isLeaving()) return;
    TarvoAudio::playEffect("sfx/touch");
    removeWebView();
    rebuild(&SceneTokoTarvo::scene);
}

// With no earlier page, or with the web view already removed, the key acts as the close button.
void SceneTokoTarvo::onBackKey() {
    if (webView->canGoBack() && !webView->isRemoved()) {
        webView->goBack();
    } else {
        buttonCloseCallback(buttonClose);
    }
}
