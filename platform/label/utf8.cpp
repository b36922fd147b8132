/*
 * Every reader here goes through nextOrMalformed, so decoding, counting, checking and repairing
 * agree on where characters start. Each call moves i forward by at least one byte, which is what
 * ends the callers' loops; i must be below text.size() on entry.
 */
#include "platform/label/utf8.h"

#include "platform/base/utf8.h"

namespace eng::utf8 {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one character at text[i]; advances i past it.
char32_t nextOrMalformed(std::string_view text, size_t& i, bool& malformed) {
    malformed = true;
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        malformed = false;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start: E2 41 42 gives U+FFFD, 'A', 'B'.
        if (!isContinuation(c)) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Moves past the whole sequence before the value is checked, so the overlong C0 80 gives one
    // U+FFFD, not two.
    i += length;
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    malformed = false;
    return cp;
}

char32_t next(std::string_view text, size_t& i) {
    bool malformed = false;
    return nextOrMalformed(text, i, malformed);
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) out.push_back(next(text, i));
    return out;
}

std::string encode(char32_t cp) {
    std::string out;
    appendUtf8(out, cp);
    return out;
}

size_t countCharacters(std::string_view text) {
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        next(text, i);
        ++count;
    }
    return count;
}


bool isValid(std::string_view text) {
    size_t i = 0;
    bool malformed = false;
    while (i < text.size()) {
        // The flag decides, not the returned value, because a properly encoded U+FFFD is valid
        // text.
        nextOrMalformed(text, i, malformed);
        if (malformed) return false;
    }
    return true;
}

std::string valid(std::string_view text) {
    if (isValid(text)) return std::string(text);
    std::string out;
    // The result can outgrow the input: one bad byte becomes the three bytes of U+FFFD.
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) appendUtf8(out, next(text, i));
    return out;
}

}  // namespace eng::utf8
