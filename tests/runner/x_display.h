#pragma once
// A real X display for the window tests: an Xvfb server of its own, and a
// client that finds a window by its title, sends it real pointer and key
// events through the XTest extension, reads its pixels back from the server
// and closes it as a window manager's close button does.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/status.h"

struct _XDisplay;

class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts Xvfb on a free display number with one screen of this size and
    // waits (up to the bound) until it says it is ready. logFile gets its output.
    eng::Status start(int width, int height, const std::string& logFile, std::chrono::seconds bound);
    // ":3"; empty before a start.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

struct WindowPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // top row first
};

class XClient {
public:
    XClient() = default;
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    eng::Status open(const std::string& displayName);
    // Waits (up to the bound) for a viewable top-level window of this title.
    eng::Status findWindow(const std::string& title, std::chrono::milliseconds bound);

    WindowPixels readPixels();
    // A left click at a point of the window, in its pixels from the top left.
    void click(int x, int y);
    void pressKey(unsigned long keysym);
    // The window manager's close: WM_DELETE_WINDOW through WM_PROTOCOLS.
    void closeWindow();

private:
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};
