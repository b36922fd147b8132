#pragma once
// The little of HTTP/1.1 the stand-in servers speak: request heads in,
// response heads out.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace loopback {

struct Request {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;
    std::string query;   // without "?"
    std::string version;
    std::map<std::string, std::string> headers;  // names in lower case
    std::chrono::steady_clock::time_point receivedAt;

    // The value of name in the query, empty when absent.
    std::string queryValue(std::string_view name) const;
    bool wantsClose() const;
};

struct Response {
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    static Response text(int status, std::string body, std::string contentType = "text/plain; charset=utf-8");
    static Response json(std::string body, int status = 200);
    static Response html(std::string body);
    static Response png(std::string bytes);
};

// A head ends with an empty line; nullopt when the text is not a request head.
std::optional<Request> parseRequestHead(std::string_view head);

enum class Length { Announced, Unannounced };

std::string responseHead(int status, const std::string& contentType, uint64_t bodyLength, Length length,
                         bool keepAlive, const std::vector<std::pair<std::string, std::string>>& headers);

const char* reasonPhrase(int status);

}  // namespace loopback
