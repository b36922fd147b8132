#pragma once
// The ways a server or an address can fail us, shared by the client's and
// the downloader's tests. Each case is scripted on its own path.

#include <functional>
#include <string>
#include <vector>

#include "platform/net/net_error.h"
#include "tools/loopback/loopback_server.h"

namespace nettest {

struct FaultCase {
    std::string name;
    loopback::Behaviour behaviour;  // scripted on faultPath(name)
    eng::NetError expected;
    long expectedStatus = -1;  // -1: not checked
    // An address of its own instead of the scripted path (a closed port, a bad scheme).
    std::function<std::string(const loopback::Server&)> address;
};

inline constexpr size_t kFaultBodyBytes = 20000;

std::vector<FaultCase> faultCases();
std::string faultPath(const std::string& name);
// Serves every case's path with a normal body and scripts its behaviour.
void prepareFaults(loopback::Server& server, const std::vector<FaultCase>& cases);
std::string faultUrl(const loopback::Server& server, const FaultCase& fault);

// A loopback port nothing listens on.
int closedPort();

// A listener whose queue is full, so that a new connection is never completed.
class UnansweredListener {
public:
    UnansweredListener();
    ~UnansweredListener();
    int port() const { return port_; }

private:
    int listenFd_ = -1;
    std::vector<int> fillers_;
    int port_ = 0;
};

}  // namespace nettest
