#include "platform/net/url_masking.h"

namespace eng {
namespace {

constexpr std::string_view kMask = "***";

std::string maskedQuery(std::string_view query) {
    std::string out;
    size_t start = 0;
    // The bound includes size() so that the empty piece after a trailing '&' is visited too; "a&"
    // gives "***&".
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view pair = query.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            // A bare token may itself be the secret.
            if (!pair.empty()) out += kMask;
        } else {
            out += pair.substr(0, equals + 1);
            // The key stays readable, and an empty value stays visibly empty: "k=" is left as it
            // is.
            if (equals + 1 < pair.size()) out += kMask;
        }
        if (end == query.size()) break;
        out += '&';
        start = end + 1;
    }
    return out;
}

// "user:password@" before the host.
std::string maskedAuthority(std::string_view authority) {
    // The last '@' is the one before the host, so a password that contains '@' is hidden whole:
    // "u:p@x@h" becomes "***@h".
    const size_t at = authority.rfind('@');
    if (at == std::string_view::npos) return std::string(authority);
    return std::string(kMask) + std::string(authority.substr(at));
}

}  // namespace

std::string maskedUrl(std::string_view url) {
    std::string_view rest = url;
    std::string fragment;
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = "#" + std::string(kMask);
        rest = rest.substr(0, hash);
    }
    std::string query;
    if (const size_t mark = rest.find('?'); mark != std::string_view::npos) {
        query = "?" + maskedQuery(rest.substr(mark + 1));
        rest = rest.substr(0, mark);
    }
    std::string head;
    if (const size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
        const size_t authorityStart = scheme + 3;
        size_t authorityEnd = rest.find('/', authorityStart);
        // Without a path the authority runs to the end, and the tail appended below is empty.
        if (authorityEnd == std::string_view::npos) authorityEnd = rest.size();
        head = std::string(rest.substr(0, authorityStart)) +
               maskedAuthority(rest.substr(authorityStart, authorityEnd - authorityStart)) +
               std::string(rest.substr(authorityEnd));
    } else {
        head = std::string(rest);
    }
    return head + query + fragment;
}

}  // namespace eng
