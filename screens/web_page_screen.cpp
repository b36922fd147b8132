/*
 * Shows one web page behind a turning spinner and swaps the two as the web view reports finished
 * or failed loads. build creates the children, wires the web view's callbacks and starts the
 * spinner's timer; after that the show methods only flip visibility. close and rebuild are the
 * guarded ways out, and beginLeave decides whether either may go ahead. The web view's callbacks
 * capture this screen, so they are disconnected before the view is detached.
 */
#include "screens/web_page_screen.h"

#include "ads/tarvo_ads.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/vocabulary.h"
#include "platform/scene/layer.h"
#include "platform/system/message_box.h"
#include "screens/scene_menu.h"
#include "screens/screen_button.h"

using namespace eng::act;

namespace {

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr const char* kClosePicture = "SceneMore/ButtonClose1.png";
constexpr const char* kReloadPicture = "SceneMore/ButtonReload1.png";
constexpr eng::Vec2 kCloseAt{44, 726};
constexpr float kReloadX = 980;  // plus twice rx: as far from the right edge as close is from the left
constexpr float kButtonsY = 726;
constexpr float kPulseSeconds = 1;
constexpr float kPulseSmall = 0.8f;
constexpr eng::Vec2 kHeaderAt{512, 698};
// With the page 643 high, a centre at y 321.5 makes it span from 0 to 643, the strip under the
// header.
constexpr eng::Vec2 kPageBelowHeaderCentre{512, 321.5f};
constexpr float kPageBelowHeaderHeight = 643;
constexpr eng::Color3B kSpinnerGrey{128, 128, 128};
constexpr int kPageZ = 0, kHeaderZ = 4, kMenuZ = 5, kSpinnerZ = 10;
constexpr const char* kLoaderKey = "loader";

}  // namespace

// webView is null when build never ran. After close the view has already been detached but the
// pointer is still set, so both calls run on it a second time and must tolerate that.
WebPageScreen::~WebPageScreen() {
    // The view may outlive the screen for a moment: it must never call into it again.
    if (webView) {
        webView->disconnectCallbacks();
        webView->removeFromParent();
    }
}

void WebPageScreen::beforeListeners() { TarvoAds::hideBanner(); }

eng::Ptr<eng::Sprite> WebPageScreen::makePicture(const Picture& picture) {
    // Any language other than English takes the Indonesian name, so that one has to be filled in
    // for each picture.
    const char* name = GlobalVar::language == GlobalVar::kLanguageEnglish ? picture.english : picture.indonesian;
    if (picture.source == Source::SpriteFrame) return TarvoRes::createSprite(name);
    return eng::Sprite::create(name);
}

eng::Ptr<eng::MenuItemSprite> WebPageScreen::pulsingButton(const char* picture, ButtonHandler handler, eng::Vec2 at) {
    eng::Ptr<eng::MenuItemSprite> button =
        TarvoRes::createButton(picture, std::move(handler), TarvoRes::kAnchorCentre, TarvoRes::kPictureName);
    button->setPosition(at);
    // One cycle lasts two seconds: a second up to full size, a second down to 0.8.
    button->runAction(forever({scaleTo(kPulseSeconds, 1), scaleTo(kPulseSeconds, kPulseSmall)}));
    return button;
}

void WebPageScreen::build(const Layout& layout, const std::string& page, ButtonHandler close, ButtonHandler reload) {
    const float rx = GlobalVar::relativeSize.x;
    const eng::Size window = eng::Director::instance().getWinSize();
    addChild(eng::LayerColor::create(kWhite, window.width, window.height), kPageZ);

    eng::Ptr<eng::MenuItemSprite> closeItem = pulsingButton(kClosePicture, std::move(close), kCloseAt);
    // In a window 1024 + 2 * rx wide this leaves 44 on the right: with rx = 100 the button sits at
    // 1180 of 1224.
    eng::Ptr<eng::MenuItemSprite> reloadItem = pulsingButton(kReloadPicture, std::move(reload), {kReloadX + 2 * rx, kButtonsY});
    eng::Ptr<eng::Menu> buttons = eng::Menu::createWithItems({closeItem, reloadItem});
    buttons->setPosition(0, 0);
    addChild(buttons, kMenuZ);
    // The members are raw pointers while the local Ptrs end with this function, so the children
    // must stay attached for as long as the members are used.
    menu = buttons;
    buttonClose = closeItem;
    buttonReload = reloadItem;

    eng::Ptr<eng::Sprite> headerPicture = makePicture(layout.header);
    headerPicture->setPosition(kHeaderAt.x + rx, kHeaderAt.y);
    addChild(headerPicture, kHeaderZ);
    header = headerPicture;

    webView = eng::WebView::create();
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    if (layout.viewArea == ViewArea::WholeWindow) {
        webView->setPosition(visible.width / 2, visible.height / 2);
        webView->setContentSize(visible);
    } else {
        webView->setPosition(kPageBelowHeaderCentre.x + rx, kPageBelowHeaderCentre.y);
        webView->setContentSize({visible.width, kPageBelowHeaderHeight});
    }
    webView->setScalesPageToFit(true);
    // Hidden until a load finishes, so the spinner is what the player sees first.
    webView->setVisible(false);
    webView->loadURL(page);
    webView->setOnShouldStartLoading([this](eng::WebView* v, const std::string& url) { return onShouldStartLoading(v, url); });
    webView->setOnDidFinishLoading([this](eng::WebView* v, const std::string& url) { onDidFinishLoading(v, url); });
    webView->setOnDidFailLoading([this](eng::WebView* v, const std::string& url) { onDidFailLoading(v, url); });
    addChild(webView, kPageZ);

    eng::Ptr<eng::Sprite> spin = makePicture(layout.spinner);
    spin->setPosition(layout.spinnerAt.x + rx, layout.spinnerAt.y);
    spin->setScale(layout.spinnerScale);
    if (layout.spinnerGrey) spin->setColor(kSpinnerGrey);
    addChild(spin, kSpinnerZ);
    spinner = spin;

    // Runs after the header and the menu exist. Only visibility is set here; close tests whether
    // the menu is enabled instead.
    if (layout.chrome == Chrome::Hidden) {
        header->setVisible(false);
        menu->setVisible(false);
    }
    schedule([this](float dt) { loader(dt); }, kLoaderKey, kSpinnerSeconds);
}

// Twelve steps of 30 make a full turn in 0.9 s. The exact comparison works because multiples of 30
// are exact in a float; a step that does not divide 360 would miss it and the angle would keep
// growing.
void WebPageScreen::loader(float) {
    spinner->setRotation(spinner->getRotation() + kSpinnerStep);
    if (spinner->getRotation() == 360) spinner->setRotation(0);
}

void WebPageScreen::showLoading() {
    webView->setVisible(false);
    spinner->setVisible(true);
}

void WebPageScreen::showPage() {
    spinner->setVisible(false);
    webView->setVisible(true);
}

// Going back through showLoading hides the page under the message box; a later load that finishes
// still reveals it through showPage.
void WebPageScreen::showFailure() {
    showLoading();
    eng::showMessageBox(kFailedMessage, kFailedTitle[0], kFailedTitle[1]);
}

void WebPageScreen::onDidFinishLoading(eng::WebView*, const std::string&) { showPage(); }
void WebPageScreen::onDidFailLoading(eng::WebView*, const std::string&) { showFailure(); }

// Disconnecting comes first, so nothing the view reports during or after its removal reaches the
// screen.
void WebPageScreen::removeWebView() {
    webView->disconnectCallbacks();
    webView->removeFromParent();
}

void WebPageScreen::close() {
    // The menu is tested first, so a close refused because the menu is disabled never gets as far
    // as beginLeave and cannot use up the one leave.
    if (!menu->isEnabled() || !beginLeave(closeCode)) return;
    menu->setEnabled(false);
    TarvoAudio::playEffect("sfx/touch");
    removeWebView();
    finish();
}

void WebPageScreen::finish() {
    if (eng::Ptr<eng::Scene> next = SceneMenu::scene()) replaceWithFade(next);
}

// Unlike close, this leaves the web view in place; the destructor detaches it when the replaced
// screen is destroyed. If fresh gives null, no replacement is made.
void WebPageScreen::rebuild(eng::Ptr<eng::Scene> (*fresh)()) {
    if (!beginLeave(closeCode)) return;
    if (eng::Ptr<eng::Scene> next = fresh()) eng::Director::instance().replaceScene(next);
}
