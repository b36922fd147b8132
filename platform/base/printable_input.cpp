/*
 * Cuts the input first and escapes it afterwards, so the limit counts input bytes and the result
 * can be longer than that.
 */
#include "platform/base/printable_input.h"

namespace eng {
namespace {

bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string printableInput(std::string_view input) {
    std::string_view shown = input;
    if (shown.size() > kPrintableInputBytes) {
        // shown[cut] is the first byte left out. If a three-byte character starts at 199, byte 200
        // is a continuation, so cut moves to 199 and drops the character whole.
        size_t cut = kPrintableInputBytes;
        // Back up over at most three continuation bytes, to a character's start.
        while (cut > kPrintableInputBytes - 3 && continuationByte(static_cast<unsigned char>(shown[cut]))) --cut;
        shown = shown.substr(0, cut);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : shown) {
        // Where char is signed, bytes from 0x80 up would be negative and get escaped as control
        // bytes.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    if (shown.size() < input.size()) out += "...";
    return out;
}

}  // namespace eng
