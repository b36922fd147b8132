// The geolocation service's answer, as any server could answer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ads/native_ad_answers.h"
#include "fuzz/utf8_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t maxText = data[0] % 64;  // the first byte picks the text limit
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const LocationAnswer answer = parseLocation(body, fuzz::kBodyCap, maxText);
    if (answer.outcome == LocationAnswer::Outcome::Country &&
        (!fuzz::validUtf8(answer.country) || fuzz::characters(answer.country) > maxText))
        __builtin_trap();
    return 0;
}
