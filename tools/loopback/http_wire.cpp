/*
 * Turns the text of a request head into a Request and the parts of a response into head text.
 * Nothing here touches a socket: the caller collects the bytes up to the empty line, parses them,
 * and later sends the head followed by the body. Header names are stored in lower case by the
 * parser, and lookups such as the one in wantsClose rely on that. Query values are returned as
 * sent, without percent-decoding.
 */
#include "http_wire.h"

#include <cctype>

namespace loopback {
namespace {

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result is a view into the caller's text and is valid only as long as that text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string Request::queryValue(std::string_view name) const {
    std::string_view rest = query;
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const size_t eq = pair.find('=');
        // The first match wins: in "hop=2&hop=3" the value of hop is "2". A name without "=" gives
        // an empty string, which looks the same as an absent one.
        if (pair.substr(0, eq) == name) return eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return {};
}

bool Request::wantsClose() const {
    const auto found = headers.find("connection");
    if (found != headers.end()) {
        const std::string value = lowerCase(found->second);
        // "close" is looked for first, so it wins when the header lists both words.
        if (value.find("close") != std::string::npos) return true;
        if (value.find("keep-alive") != std::string::npos) return false;
    }
    // HTTP/1.1 connections stay open unless told otherwise; for other versions closing is the
    // default.
    return version != "HTTP/1.1";
}

Response Response::text(int status, std::string body, std::string contentType) {
    Response r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

Response Response::json(std::string body, int status) { return text(status, std::move(body), "application/json"); }

Response Response::html(std::string body) { return text(200, std::move(body), "text/html; charset=utf-8"); }

Response Response::png(std::string bytes) { return text(200, std::move(bytes), "image/png"); }

std::optional<Request> parseRequestHead(std::string_view head) {
    const size_t lineEnd = head.find("\r\n");
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string_view line = head.substr(0, lineEnd);
    const size_t firstSpace = line.find(' ');
    // When there is no first space, firstSpace + 1 wraps to 0 and this search finds nothing
    // either; both results are checked next.
    const size_t secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) return std::nullopt;
    Request request;
    request.method = std::string(line.substr(0, firstSpace));
    // "GET /a?hop=1 HTTP/1.1" gives the target "/a?hop=1", split further down into the path "/a"
    // and the query "hop=1".
    request.target = std::string(line.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    request.version = std::string(line.substr(secondSpace + 1));
    // rfind with position 0 can match only at the start, so this tests for the prefix without
    // searching the whole string.
    if (request.method.empty() || request.target.empty() || request.version.rfind("HTTP/", 0) != 0) return std::nullopt;
    const size_t mark = request.target.find('?');
    // Without a "?" mark is npos and substr returns the whole target.
    request.path = request.target.substr(0, mark);
    if (mark != std::string::npos) request.query = request.target.substr(mark + 1);

    std::string_view rest = head.substr(lineEnd + 2);
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        const std::string_view header = rest.substr(0, end);
        if (header.empty()) break;
        const size_t colon = header.find(':');
        // A line without a colon is skipped and does not make the request fail.
        if (colon != std::string_view::npos) {
            // When a header is repeated, the later value replaces the earlier one.
            request.headers[lowerCase(trimmed(header.substr(0, colon)))] = std::string(trimmed(header.substr(colon + 1)));
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 2);
    }
    // A steady clock lets the gaps between requests be measured even if the system time is
    // changed. The time is taken once the head is parsed, before the server drops any body.
    request.receivedAt = std::chrono::steady_clock::now();
    return request;
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        // Other codes get a neutral word, so a script can answer with any number and the status
        // line still has a phrase.
        default: return "Status";
    }
}

// bodyLength is the length to announce, not necessarily what will be sent: truncated answers rely
// on announcing more than follows.
std::string responseHead(int status, const std::string& contentType, uint64_t bodyLength, Length length,
                         bool keepAlive, const std::vector<std::pair<std::string, std::string>>& headers) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    head += "Server: tovika-loopback\r\n";
    if (!contentType.empty()) head += "Content-Type: " + contentType + "\r\n";
    // Without this line the client can take the end of the connection as the end of the body, so
    // unannounced answers have to be followed by a close.
    if (length == Length::Announced) head += "Content-Length: " + std::to_string(bodyLength) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    for (const auto& [name, value] : headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    return head;
}

}  // namespace loopback
