/*
 * Runs an Xvfb process and acts on a window inside it as a separate X client. The display number
 * comes back through a pipe and becomes the name that clients connect to. XClient::open makes the
 * connection and findWindow stores the window that readPixels, click, pressKey and closeWindow
 * work on, so they are called in that order. The input calls end with XSync: the server has then
 * handled the requests, but the program owning the window may not have reacted yet, so a caller
 * has to look repeatedly for the effect.
 */
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
// Xlib names a type Status, as the project does.
#undef Status

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollStep = std::chrono::milliseconds(20);

// The tail is cut by size, at most 600 bytes, so it may begin in the middle of a line. A file that
// cannot be opened gives an empty text.
std::string lastLines(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    return text.size() > 600 ? text.substr(text.size() - 600) : text;
}

// Never negative, because poll takes a negative timeout as a wait without end. A deadline that has
// passed gives 0, which makes poll look once and return.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The title in whatever text type it was set (SDL sets it as UTF-8, which XFetchName skips).
std::string titleOf(Display* display, Window window) {
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || !property.value) return {};
    std::string title(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
    return title;
}

}  // namespace

XvfbServer::~XvfbServer() {
    // Without a child pid_ is -1, and kill(-1, ...) would signal every process the user may
    // signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waits for the end of the server, so that no zombie process is left behind.
    waitpid(pid_, &status, 0);
}

eng::Status XvfbServer::start(int width, int height, const std::string& logFile, std::chrono::seconds bound) {
    int ready[2];
    if (pipe(ready) != 0) return eng::Status::refused("no pipe for Xvfb's display number");
    // -displayfd: Xvfb picks a free display and writes its number once it takes connections.
    const std::string fd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay unchanged until execvp has used
    // them.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        // Only the reading end is closed here. The writing end must stay open through execvp under
        // the number given to -displayfd.
        close(ready[0]);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers copied from the parent,
        // and the pipe's writing end closes with the child, which ends the parent's wait early.
        _exit(127);
    }
    // While the parent held its own writing end, read would never report the end of the pipe, and
    // a server that died at once would be noticed only at the deadline.
    close(ready[1]);
    if (pid_ < 0) {
        close(ready[0]);
        return eng::Status::refused("cannot fork for Xvfb");
    }
    const Clock::time_point deadline = Clock::now() + bound;
    std::string number;
    char c = 0;
    // The newline marks a complete number: without it, "1" could be the first half of "12\n". For
    // "3\n" the name becomes ":3".
    while (number.empty() || number.back() != '\n') {
        pollfd wait{ready[0], POLLIN, 0};
        if (poll(&wait, 1, millisecondsLeft(deadline)) <= 0) break;
        if (read(ready[0], &c, 1) != 1) break;  // Xvfb ended without a display
        number += c;
    }
    close(ready[0]);
    if (number.empty() || number.back() != '\n') {
        return eng::Status::refused("Xvfb did not start within " + std::to_string(bound.count()) + " s: " +
                                    lastLines(logFile));
    }
    number.pop_back();
    name_ = ":" + number;
    return eng::Status::done();
}

XClient::~XClient() {
    if (display_) XCloseDisplay(display_);
}

eng::Status XClient::open(const std::string& displayName) {
    display_ = XOpenDisplay(displayName.c_str());
    if (!display_) return eng::Status::refused("cannot connect to the X display " + displayName);
    int event = 0, error = 0, major = 0, minor = 0;
    // click and pressKey depend on XTest, so its absence is reported here. The connection stays
    // open in that case and the destructor closes it.
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        return eng::Status::refused("the X display has no XTest extension");
    }
    return eng::Status::done();
}

eng::Status XClient::findWindow(const std::string& title, std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    // Looks at least once, even with a bound of zero. Only direct children of the root window are
    // searched, and the title must match exactly.
    do {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !window_; ++i) {
                XWindowAttributes attributes{};
                if (titleOf(display_, children[i]) == title &&
                    XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable) {
                    window_ = children[i];
                }
            }
            if (children) XFree(children);
        }
        if (window_) return eng::Status::done();
        std::this_thread::sleep_for(kPollStep);  // the next look at the server's window list
    } while (Clock::now() < deadline);
    return eng::Status::refused("no viewable window '" + title + "' on the display");
}

WindowPixels XClient::readPixels() {
    WindowPixels pixels;
    XWindowAttributes attributes{};
    // On failure the result has width 0 and no pixels, so callers check the size before reading
    // rgb.
    if (!window_ || !XGetWindowAttributes(display_, window_, &attributes)) return pixels;
    XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.width = attributes.width;
    pixels.height = attributes.height;
    pixels.rgb.reserve(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 3);
    // Shifts the mask down to bit 0 and stretches the channel to 0 to 255. With a red mask of
    // 0xF800 the mask becomes 31, and a red value of 16 gives 16 * 255 / 31 = 131.
    auto channel = [](unsigned long value, unsigned long mask) {
        if (!mask) return uint8_t{0};
        while (!(mask & 1)) {
            mask >>= 1;
            value >>= 1;
        }
        return static_cast<uint8_t>((value & mask) * 255 / mask);
    };
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            pixels.rgb.push_back(channel(p, image->red_mask));
            pixels.rgb.push_back(channel(p, image->green_mask));
            pixels.rgb.push_back(channel(p, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return pixels;
}

void XClient::click(int x, int y) {
    Window child = 0;
    int rootX = 0, rootY = 0;
    // XTest moves the pointer in screen coordinates, so the window's place on the screen is added
    // first.
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void XClient::pressKey(unsigned long keysym) {
    // No window manager hands out the focus here.
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XClient::closeWindow() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. It is only
    // a request: the program closes the window itself.
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XSync(display_, False);
}
