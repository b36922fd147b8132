#include "fault_cases.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace nettest {
namespace {

using namespace std::chrono_literals;
using loopback::Behaviour;
using loopback::Length;
using eng::NetError;

sockaddr_in loopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

int boundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

}  // namespace

std::vector<FaultCase> faultCases() {
    const auto fixed = [](std::string address) {
        return [address](const loopback::Server&) { return address; };
    };
    std::vector<FaultCase> cases = {
        {"status404", Behaviour::answerStatus(404, "missing"), NetError::BadStatus, 404, nullptr},
        {"status500", Behaviour::answerStatus(500, "broken"), NetError::BadStatus, 500, nullptr},
        {"redirectWithoutLocation", Behaviour::answerStatus(302, ""), NetError::BadStatus, 302, nullptr},
        {"delayPastTimeouts", Behaviour::delayed(30s), NetError::TimedOut, -1, nullptr},
        {"slowDrip", Behaviour::slowDrip(10, 100ms), NetError::TimedOut, -1, nullptr},
        // Fast enough for the low-speed limit, too long for the total time-out.
        {"longDrip", Behaviour::slowDrip(2000, 500ms), NetError::TimedOut, -1, nullptr},
        {"truncated", Behaviour::truncatedBody(5000), NetError::Incomplete, -1, nullptr},
        {"resetMidBody", Behaviour::connectionReset(5000), NetError::Incomplete, -1, nullptr},
        {"resetBeforeBody", Behaviour::connectionReset(0), NetError::Incomplete, -1, nullptr},
        {"noAnswer", Behaviour::noAnswer(), NetError::TimedOut, -1, nullptr},
        {"hugeAnnounced", Behaviour::hugeBody(64ull << 20, Length::Announced), NetError::TooLarge, -1, nullptr},
        {"hugeUnannounced", Behaviour::hugeBody(64ull << 20, Length::Unannounced), NetError::TooLarge, -1, nullptr},
        {"sixRedirects", Behaviour::redirectChain(6, "/bytes/100"), NetError::TooManyRedirects, -1, nullptr},
        {"redirectToFtp", Behaviour::redirectTo("ftp://127.0.0.1:21/file"), NetError::ProtocolRefused, -1, nullptr},
        {"redirectToFile", Behaviour::redirectTo("file:///etc/passwd"), NetError::ProtocolRefused, -1, nullptr},
        {"closedPort", {}, NetError::ConnectFailed, -1,
         [](const loopback::Server&) { return "http://127.0.0.1:" + std::to_string(closedPort()) + "/x"; }},
        {"emptyAddress", {}, NetError::InvalidUrl, -1, fixed("")},
        {"malformedAddress", {}, NetError::InvalidUrl, -1, fixed("http://")},
        {"ftpAddress", {}, NetError::ProtocolRefused, -1, fixed("ftp://127.0.0.1/file")},
    };
    // The longDrip body must outlast the total time-out.
    for (FaultCase& c : cases) {
        if (c.name == "longDrip") c.behaviour.body = std::string(100000, 'd');
    }
    return cases;
}

std::string faultPath(const std::string& name) { return "/fault/" + name; }

void prepareFaults(loopback::Server& server, const std::vector<FaultCase>& cases) {
    for (const FaultCase& c : cases) {
        server.serve(faultPath(c.name), loopback::Response::text(200, loopback::patternBytes(kFaultBodyBytes)));
        server.script(faultPath(c.name), c.behaviour);
    }
}

std::string faultUrl(const loopback::Server& server, const FaultCase& fault) {
    return fault.address ? fault.address(server) : server.url(faultPath(fault.name));
}

int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopbackAddress(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    const int port = boundPort(fd);
    ::close(fd);
    return port;
}

UnansweredListener::UnansweredListener() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAddress(0);
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listenFd_, 0);
    port_ = boundPort(listenFd_);
    // Never accepted: these fill the queue, and later attempts hang in the handshake.
    address = loopbackAddress(port_);
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers_.push_back(fd);
    }
}

UnansweredListener::~UnansweredListener() {
    for (int fd : fillers_) ::close(fd);
    ::close(listenFd_);
}

}  // namespace nettest
