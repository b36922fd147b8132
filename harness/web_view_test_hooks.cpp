/*
 * Finds the web views of a node tree and starts navigations in the front-most one. A recursive
 * walk gathers them back to front, and the other functions build on that list. The pointers are
 * borrowed from the tree.
 */
#include "harness/web_view_test_hooks.h"

#include "platform/scene/node.h"
#include "platform/web/web_view.h"

namespace eng {
namespace {

void collect(Node* node, std::vector<WebView*>& found) {
    if (auto* view = dynamic_cast<WebView*>(node)) found.push_back(view);
    for (Node* child : node->childrenInDrawOrder()) collect(child, found);
}

}  // namespace

std::vector<WebView*> webViewsUnder(Node* root) {
    std::vector<WebView*> found;
    if (root) collect(root, found);
    return found;
}

WebView* frontWebView(Node* root) {
    const std::vector<WebView*> views = webViewsUnder(root);
    // Of views A, B and C in draw order, with C already removed, B is returned.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if (!(*it)->isRemoved()) return *it;
    }
    return nullptr;
}

bool navigateFrontWebView(Node* root, const std::string& url, PageNavigation how) {
    WebView* view = frontWebView(root);
    if (!view) return false;
    // True means that a view received the request, not that it accepted the url.
    if (how == PageNavigation::Link) {
        view->followLink(url);
    } else {
        view->scriptRedirect(url);
    }
    return true;
}

}  // namespace eng
