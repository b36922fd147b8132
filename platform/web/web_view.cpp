/*
 * Runs every navigation through navigate(), which asks the should-start callback, records the load
 * and sends the request. The answer is posted to the scheduler, reaches deliver() and ends in
 * complete(), which updates the history and calls back. pending_ holds the index of the one load
 * whose answer counts; an answer with another index is ignored. Requests hold the shared Link
 * instead of the view, so a late answer neither keeps the view alive nor touches a destroyed one.
 */
#include "platform/web/web_view.h"

#include "platform/label/label.h"
#include "platform/net/http_client.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scheduler.h"

namespace eng {

// The view as the answers under way know it: cleared when the view goes, so
// an answer that arrives later finds nobody to tell. Engine thread only;
// worker threads merely carry it.
struct WebView::Link {
    WebView* view = nullptr;
};

namespace {

constexpr Color4B kPageColour{255, 255, 255, 255};
constexpr Color4B kAddressColour{0, 0, 0, 255};
constexpr float kAddressInset = 8;

struct AddressFont {
    std::string file;
    float size = 0;
};
AddressFont& addressFont() {
    static AddressFont font;
    return font;
}

}  // namespace

WebView::WebView() : link_(std::make_shared<Link>()) {
    link_->view = this;
    setAnchorPoint({0.5f, 0.5f});
}

WebView::~WebView() { link_->view = nullptr; }

Ptr<WebView> WebView::create() {
    Ptr<WebView> view(new WebView());
    const AddressFont& font = addressFont();
    // Without a font file addressLabel_ stays null, and showAddress() then does nothing.
    if (!font.file.empty()) {
        Ptr<Label> label = Label::createWithTTF("", font.file, font.size);
        label->setAnchorPoint({0, 1});
        label->setTextColor(kAddressColour);
        view->addChild(label);
        view->addressLabel_ = label;
    }
    return view;
}

void WebView::setAddressFont(const std::string& fontFile, float fontSize) { addressFont() = {fontFile, fontSize}; }

void WebView::disconnectCallbacks() {
    shouldStart_ = nullptr;
    didFinish_ = nullptr;
    didFail_ = nullptr;
}

void WebView::loadURL(const std::string& url) { navigate(url, Navigation::Load); }
void WebView::followLink(const std::string& url) { navigate(url, Navigation::Link); }
void WebView::scriptRedirect(const std::string& url) { navigate(url, Navigation::ScriptRedirect); }

void WebView::goBack() {
    if (canGoBack()) navigate(history_[history_.size() - 2], Navigation::Back);
}

void WebView::navigate(const std::string& url, Navigation navigation) {
    if (removed_) return;
    // The callback may remove the view, and with it the last owner.
    const Ptr<WebView> self(this);
    if (shouldStart_) {
        // Called through a copy, because the callback may replace or clear shouldStart_ while it
        // runs.
        const ShouldStartLoading ask = shouldStart_;
        // A view removed during the question counts as refused, even if the answer was yes. A
        // refusal returns before the drop below, so a load already under way goes on.
        if (!ask(this, url) || removed_) {
            loads_.push_back({url, navigation, Outcome::Refused});
            return;
        }
    }
    if (pending_ >= 0) loads_[static_cast<size_t>(pending_)].outcome = Outcome::Dropped;
    // Going back takes the current page off as the load starts, not when it finishes: with A, B
    // the history is A at once, and stays so if the load fails.
    if (navigation == Navigation::Back && canGoBack()) history_.pop_back();
    loads_.push_back({url, navigation, Outcome::Pending});
    const int load = static_cast<int>(loads_.size()) - 1;
    pending_ = load;
    address_ = url;
    showAddress();
    // The index is captured with the link so that deliver() can tell this answer from that of a
    // newer load.
    HttpClient::shared().get(url, [link = link_, load](const HttpResponse& response) {
        const Outcome outcome = response.succeeded() ? Outcome::Finished : Outcome::Failed;
        // The response may be handled on a worker thread, so only the outcome is worked out here;
        // the link's view is read in the posted task.
        Scheduler::instance().post([link, load, outcome] {
            if (link->view) link->view->deliver(load, outcome);
        });
    });
}

void WebView::deliver(int load, Outcome outcome) {
    // A superseded load stops here, also while it is being posted again from frame to frame.
    if (removed_ || load != pending_) return;
    if (!isActive()) {
        // Not yet in its scene, or its scene waits: the answer waits a frame.
        Scheduler::instance().post([link = link_, load, outcome] {
            if (link->view) link->view->deliver(load, outcome);
        });
        return;
    }
    complete(outcome);
}

void WebView::complete(Outcome outcome) {
    LoadRecord& record = loads_[static_cast<size_t>(pending_)];
    // Cleared before the callback runs, so that a navigation started from it does not mark this
    // finished load as dropped.
    pending_ = -1;
    record.outcome = outcome;
    // Copied because a navigation started in the callback appends to loads_, which may move the
    // records and leave `record` dangling.
    const std::string url = record.url;
    // Going back left its page on top already, and loading the top page again adds no second
    // entry, so goBack() does not lead to the same address.
    if (outcome == Outcome::Finished && record.navigation != Navigation::Back &&
        (history_.empty() || history_.back() != url)) {
        history_.push_back(url);
    }
    // The callback may remove the view, and with it the last owner.
    const Ptr<WebView> self(this);
    const LoadEvent event = outcome == Outcome::Finished ? didFinish_ : didFail_;
    if (event) event(this, url);
}

bool WebView::finishPendingLoad() { return completeNow(Outcome::Finished); }
bool WebView::failPendingLoad() { return completeNow(Outcome::Failed); }

bool WebView::completeNow(Outcome outcome) {
    if (pending_ < 0 || removed_) return false;
    // This sets pending_ to -1, which no load index equals, so the real answer fails the test in
    // deliver().
    complete(outcome);
    return true;
}

void WebView::showAddress() {
    if (!addressLabel_) return;
    addressLabel_->setString(address_);
    const Size size = getContentSize();
    // The label's anchor is its top left corner, so in a view 600 high it hangs from y = 592.
    addressLabel_->setPosition(kAddressInset, size.height - kAddressInset);
}

void WebView::setContentSize(Size size) {
    // The size must be stored first, since showAddress() reads it back to place the label.
    Node::setContentSize(size);
    showAddress();
}

void WebView::draw(Canvas& canvas) const {
    const Size size = getContentSize();
    canvas.addRect({0, 0, size.width, size.height}, tinted(kPageColour, canvas.color(), canvas.opacity()));
}

void WebView::onExit() {
    Node::onExit();
    // Gone from its scene: the answer under way is dropped and no callback comes again.
    removed_ = true;
    if (pending_ >= 0) loads_[static_cast<size_t>(pending_)].outcome = Outcome::Dropped;
    pending_ = -1;
    // The request is not cancelled here; its answer finds a null view and ends there.
    link_->view = nullptr;
}

const char* WebView::navigationName(Navigation navigation) {
    switch (navigation) {
        case Navigation::Load: return "load";
        case Navigation::Link: return "link";
        case Navigation::ScriptRedirect: return "redirect";
        case Navigation::Back: return "back";
    }
    return "";
}

const char* WebView::outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Refused: return "refused";
        case Outcome::Pending: return "pending";
        case Outcome::Finished: return "finished";
        case Outcome::Failed: return "failed";
        case Outcome::Dropped: return "dropped";
    }
    return "";
}

}  // namespace eng
