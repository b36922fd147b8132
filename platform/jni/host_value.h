#pragma once
// What crosses to the host and back in a bridge call: nothing, a boolean, a
// 32-bit integer, a 32-bit float or a text (UTF-8), each with its code in a
// JNI method signature.

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace eng {

enum class HostType { Void, Boolean, Int, Float, String };

using HostValue = std::variant<std::monostate, bool, int32_t, float, std::string>;

// "V", "Z", "I", "F" or "Ljava/lang/String;".
const char* hostTypeCode(HostType type);
HostType hostValueType(const HostValue& value);
// The empty result of a type: nothing, false, 0, 0.0 or the empty text.
HostValue emptyHostValue(HostType type);
// "(" + the code of each argument + ")" + the result code.
std::string hostSignature(std::span<const HostValue> arguments, HostType result);
// For logs and records: true, 12, 0.5, "text" (quoted), or void.
std::string describeHostValue(const HostValue& value);

}  // namespace eng
