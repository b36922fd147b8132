#pragma once
// How a request or download ended. Anything but Success is a failure; the
// kinds let callers and tests tell a refused redirect from a time-out.

namespace eng {

enum class NetError {
    Success,
    InvalidUrl,        // empty or malformed address
    ProtocolRefused,   // a scheme other than http or https, also on a redirect
    TooManyRedirects,
    ConnectFailed,     // no connection: refused, unreachable, unknown host
    TlsRefused,        // certificate or host name not verified, handshake failed
    TimedOut,          // connect, low-speed or total time-out
    Incomplete,        // fewer bytes than announced, connection lost or reset
    BadStatus,         // a complete answer whose status is not 2xx
    TooLarge,          // the body would pass the size cap
    FileError,         // the target or its temporary file could not be written
    Other,
};

const char* netErrorName(NetError error);

}  // namespace eng
