/*
 * Maps each error kind to a fixed phrase for log lines; the phrases are literals, so the pointer
 * stays valid.
 */
#include "platform/net/net_error.h"

namespace eng {

const char* netErrorName(NetError error) {
    // There is no default label, so compilers that warn about unhandled enumerators can point out
    // a new kind; values outside the enumeration reach the final return.
    switch (error) {
        case NetError::Success: return "success";
        case NetError::InvalidUrl: return "invalid address";
        case NetError::ProtocolRefused: return "scheme refused";
        case NetError::TooManyRedirects: return "too many redirects";
        case NetError::ConnectFailed: return "could not connect";
        case NetError::TlsRefused: return "TLS verification failed";
        case NetError::TimedOut: return "timed out";
        case NetError::Incomplete: return "incomplete transfer";
        case NetError::BadStatus: return "status not 2xx";
        case NetError::TooLarge: return "body over the size cap";
        case NetError::FileError: return "file error";
        case NetError::Other: return "transfer failed";
    }
    return "unknown";
}

}  // namespace eng
