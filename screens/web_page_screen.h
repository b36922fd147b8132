#pragma once
// What the store and more-apps screens share: one of the maker's pages in a
// web view over a white background, the pulsing close and reload buttons, the
// header, and a turning spinner until the page has loaded. A failed load
// brings the spinner back with a message box; closing leaves once, with a
// fade to the main menu. No touch listener and no shift: positions add
// GlobalVar::relativeSize.

#include <functional>
#include <string>

#include "platform/menu/menu.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/sprite/sprite.h"
#include "platform/web/web_view.h"
#include "screens/screen_frame.h"

class WebPageScreen : public ScreenFrame {
public:
    // The spinner's step: 30° every 0.075 s, 360 wrapping to 0.
    static constexpr float kSpinnerSeconds = 0.075f;
    static constexpr float kSpinnerStep = 30;
    static constexpr const char* kFailedMessage = "Connection Failed";
    static constexpr const char* kFailedTitle[2] = {"Could not connect to server.", "Check your internet connection"};

    enum class Source { SpriteFrame, File };
    struct Picture {
        Source source;
        const char* indonesian;
        const char* english;  // the same as indonesian when there is no variant
    };
    enum class ViewArea { WholeWindow, BelowHeader };
    enum class Chrome { Shown, Hidden };
    // What tells the twins apart, as data.
    struct Layout {
        Picture header;
        Picture spinner;
        eng::Vec2 spinnerAt;  // design point; rx is added to x
        float spinnerScale;
        bool spinnerGrey;
        ViewArea viewArea;
        Chrome chrome;  // the header and the buttons after creation
    };
    using ButtonHandler = std::function<void(eng::MenuItem*)>;

    ~WebPageScreen() override;

    void loader(float dt);
    // Fades to the main menu.
    void finish();

    eng::Menu* menu = nullptr;
    eng::MenuItemSprite* buttonClose = nullptr;
    eng::MenuItemSprite* buttonReload = nullptr;
    eng::Sprite* header = nullptr;
    eng::Sprite* spinner = nullptr;
    eng::Ptr<eng::WebView> webView;

protected:

    void beforeListeners() override;
    Listeners listeners() const override { return Listeners::KeysOnly; }
    Shift shift() const override { return Shift::None; }

    // Builds the page after ScreenFrame::init, in the screens' order.
    void build(const Layout& layout, const std::string& page, ButtonHandler close, ButtonHandler reload);

    // The callbacks' common parts.
    void showLoading();
    void showPage();
    void showFailure();
    // The close callback's steps, once and only while the menu is enabled.
    void close();
    // Replaces the screen by a fresh one without a transition, once.
    void rebuild(eng::Ptr<eng::Scene> (*fresh)());
    void removeWebView();

    virtual bool onShouldStartLoading(eng::WebView* view, const std::string& url) = 0;
    virtual void onDidFinishLoading(eng::WebView* view, const std::string& url);
    virtual void onDidFailLoading(eng::WebView* view, const std::string& url);

private:
    eng::Ptr<eng::MenuItemSprite> pulsingButton(const char* picture, ButtonHandler handler, eng::Vec2 at);
    static eng::Ptr<eng::Sprite> makePicture(const Picture& picture);
};
