#pragma once
// The web view: a main-frame loader over the HTTP client, placed and sized
// like any node and drawn as a plain white rectangle with its page's
// address. Every navigation (a load from code, a link, a script redirect,
// going back) first asks should-start-loading, which may refuse it; the page
// is then fetched, and a complete 2xx answer finishes the load while anything
// else fails it. Only the newest navigation counts: starting one drops the
// answer of the one under way. The three callbacks run on the engine thread,
// at the start of a frame, while the view is in a running, unpaused scene;
// once the view has left its scene (removed, or its scene released) no
// callback arrives again. Finished loads form the history for going back.
// Engine thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace eng {

class Label;

class WebView : public Node {
public:
    [[nodiscard]] static Ptr<WebView> create();
    ~WebView() override;
    const char* kind() const override { return "WebView"; }

    void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
    bool scalesPageToFit() const { return scalesPageToFit_; }

    void loadURL(const std::string& url);
    bool canGoBack() const { return history_.size() > 1; }
    // Loads the page before the current one of the history.
    void goBack();

    using ShouldStartLoading = std::function<bool(WebView* view, const std::string& url)>;
    using LoadEvent = std::function<void(WebView* view, const std::string& url)>;
    void setOnShouldStartLoading(ShouldStartLoading callback) { shouldStart_ = std::move(callback); }
    void setOnDidFinishLoading(LoadEvent callback) { didFinish_ = std::move(callback); }
    void setOnDidFailLoading(LoadEvent callback) { didFail_ = std::move(callback); }
    // Drops the three callbacks.
    void disconnectCallbacks();

    // What the page itself would start: a tapped link, a script's redirect.
    void followLink(const std::string& url);
    void scriptRedirect(const std::string& url);

    // The address shown: the newest navigation that went ahead.
    const std::string& getURL() const { return address_; }

    // --- what tests see ---
    enum class Navigation { Load, Link, ScriptRedirect, Back };
    enum class Outcome { Refused, Pending, Finished, Failed, Dropped };
    struct LoadRecord {
        std::string url;
        Navigation navigation;
        Outcome outcome;
    };
    const std::vector<LoadRecord>& loads() const { return loads_; }
    const std::vector<std::string>& history() const { return history_; }
    bool hasPendingLoad() const { return pending_ >= 0; }
    // Ends the load under way at once as if its answer had come (its real
    // answer is then dropped); false when none is under way.
    bool finishPendingLoad();
    bool failPendingLoad();
    // Whether the view has left its scene for good.
    bool isRemoved() const { return removed_; }

    // The font of the drawn address (a file of the package) for views made
    // from now on; without one no address is drawn. A start-up value.
    static void setAddressFont(const std::string& fontFile, float fontSize);

    void draw(Canvas& canvas) const override;
    void setContentSize(Size size) override;
    void onExit() override;

    static const char* navigationName(Navigation navigation);
    static const char* outcomeName(Outcome outcome);

    // Shared with the answers under way, which outlive neither the view nor its removal.
    struct Link;

private:
    WebView();
    void navigate(const std::string& url, Navigation navigation);
    void deliver(int load, Outcome outcome);
    void complete(Outcome outcome);
    bool completeNow(Outcome outcome);
    void showAddress();

    bool scalesPageToFit_ = false;
    ShouldStartLoading shouldStart_;
    LoadEvent didFinish_;
    LoadEvent didFail_;
    std::vector<LoadRecord> loads_;
    std::vector<std::string> history_;
    std::string address_;
    int pending_ = -1;  // index in loads_ of the load under way
    bool removed_ = false;
    std::shared_ptr<Link> link_;
    Label* addressLabel_ = nullptr;
};

}  // namespace eng
