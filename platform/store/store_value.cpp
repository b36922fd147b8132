/*
 * Gives store types and values a readable text form, choosing the case by the value's type tag.
 */
#include "platform/store/store_value.h"

#include <array>
#include <charconv>

namespace eng {

const char* storeTypeName(StoreType type) {
    switch (type) {
        case StoreType::Flag: return "flag";
        case StoreType::Integer: return "integer";
        case StoreType::Float: return "float";
        case StoreType::Text: return "text";
    }
    return "unknown";
}

std::string StoreValue::textForm() const {
    switch (type()) {
        case StoreType::Flag: return asFlag() ? "true" : "false";
        case StoreType::Integer: return std::to_string(asInteger());
        case StoreType::Float: {
            // to_chars writes no terminating NUL, so result.ptr marks the end; 32 characters hold
            // the shortest form of any float, such as -1.1754944e-38.
            std::array<char, 32> buffer{};
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), asFloat());
            return std::string(buffer.data(), result.ptr);
        }
        case StoreType::Text: return asText();
    }
    return {};
}

}  // namespace eng
