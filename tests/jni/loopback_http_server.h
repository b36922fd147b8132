/*
 * Opens a listening socket on the loopback address and answers connections one at a time on a
 * worker thread that lives as long as the object. The constructor sets the socket, port and reply
 * values before the thread starts, and they stay unchanged while it runs. After that the two
 * threads talk through the atomic stop flag and request counter. The list of held clients belongs
 * to the worker until the destructor has joined it.
 */
#pragma once
// A one-answer HTTP server on 127.0.0.1 for the host's own web fetch: every
// request gets the same status and body, or (silent) no answer at all until
// the server stops.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    enum class Mode { Answer, Silent };

    LoopbackHttpServer(int status, std::string body, Mode mode = Mode::Answer)
        : status_(status), body_(std::move(body)), mode_(mode) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so test programs running side by side do not
        // collide; getsockname then reads back the port chosen.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        worker_ = std::thread([this] { serve(); });
    }

    ~LoopbackHttpServer() {
        // An idle worker sees the flag within about 20 ms, when its poll times out. Sockets are
        // closed only after the join, so the worker never uses a closed descriptor.
        stopping_ = true;
        worker_.join();
        for (int client : held_) ::close(client);
        ::close(listener_);
    }

    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    int requests() const { return requests_.load(); }

private:
    void serve() {
        while (!stopping_) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            readRequest(client);
            // Counted before the reply goes out, so a client that has its answer finds its request
            // already in requests().
            ++requests_;
            if (mode_ == Mode::Silent) {
                held_.push_back(client);
                continue;
            }
            const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " Whatever\r\nContent-Length: " +
                                      std::to_string(body_.size()) +
                                      "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n" + body_;
            size_t sent = 0;
            while (sent < reply.size()) {
                // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a
                // client that hung up into an error return instead of a SIGPIPE that would end the
                // test program.
                const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::close(client);
        }
    }

    static void readRequest(int client) {
        std::string request;
        char buffer[1024];
        // Searching the whole text collected so far finds the blank line even when it is split
        // between two reads. Each wait is limited to 2 seconds.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd ready{client, POLLIN, 0};
            if (::poll(&ready, 1, 2000) <= 0) return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
    }

    int status_;
    std::string body_;
    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
    std::thread worker_;
};
