#pragma once
// What tests and the runner do to web views from outside: find the front-most
// one of a tree, and play what its page would do (a tapped link, a script's
// redirect).

#include <string>
#include <vector>

namespace eng {

class Node;
class WebView;

// Every web view under root, in draw order (the front-most last).
std::vector<WebView*> webViewsUnder(Node* root);
// The front-most web view under root that has not left its scene; null if none.
WebView* frontWebView(Node* root);

enum class PageNavigation { Link, ScriptRedirect };
// The front-most web view's page starts a navigation to url; false when there is no view.
bool navigateFrontWebView(Node* root, const std::string& url, PageNavigation how);

}  // namespace eng
