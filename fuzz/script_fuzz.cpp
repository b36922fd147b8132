// The runner's script, as a person or a generator could write it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/tovika/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tovika::ParsedScript parsed = tovika::parseScript(text);
    if (parsed.error && !parsed.commands.empty()) __builtin_trap();  // a bad line runs nothing
    for (const tovika::ScriptCommand& c : parsed.commands)
        if (c.seconds < 0 || c.seconds > tovika::kMaxScriptSeconds) __builtin_trap();
    return 0;
}
