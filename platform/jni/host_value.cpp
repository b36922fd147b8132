#include "platform/jni/host_value.h"

#include <cstdio>

namespace eng {

const char* hostTypeCode(HostType type) {
    switch (type) {
        case HostType::Void: return "V";
        case HostType::Boolean: return "Z";
        case HostType::Int: return "I";
        case HostType::Float: return "F";
        case HostType::String: return "Ljava/lang/String;";
    }
    return "V";
}

HostType hostValueType(const HostValue& value) {
    switch (value.index()) {
        case 1: return HostType::Boolean;
        case 2: return HostType::Int;
        case 3: return HostType::Float;
        case 4: return HostType::String;
        default: return HostType::Void;
    }
}

HostValue emptyHostValue(HostType type) {
    switch (type) {
        case HostType::Void: return std::monostate{};
        case HostType::Boolean: return false;
        case HostType::Int: return int32_t{0};
        case HostType::Float: return 0.0f;
        case HostType::String: return std::string{};
    }
    return std::monostate{};
}

std::string hostSignature(std::span<const HostValue> arguments, HostType result) {
    std::string signature = "(";
    for (const HostValue& argument : arguments) signature += hostTypeCode(hostValueType(argument));
    signature += ")";
    signature += hostTypeCode(result);
    return signature;
}

std::string describeHostValue(const HostValue& value) {
    switch (hostValueType(value)) {
        case HostType::Void: return "void";
        case HostType::Boolean: return std::get<bool>(value) ? "true" : "false";
        case HostType::Int: return std::to_string(std::get<int32_t>(value));
        case HostType::Float: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", static_cast<double>(std::get<float>(value)));
            return text;
        }
        case HostType::String: return "\"" + std::get<std::string>(value) + "\"";
    }
    return "void";
}

}  // namespace eng
