/*
 * Reads a texture pack's property list into frames with one common layout, whichever of the list
 * formats 0 to 3 it uses. The format comes from the metadata, or is guessed from the keys of the
 * frames when no number is given there. Each frame dictionary is then read by the rules of that
 * format, with helpers that turn braced strings and numbers into geometry. A list with a broken
 * overall structure is refused, while a single unreadable frame is only skipped with a reason.
 */
#include "platform/sprite/texture_pack.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/printable_input.h"
#include "platform/sprite/plist.h"

namespace eng {
namespace {

// The numbers of a braced geometry string, when its shape is what is expected.
std::optional<std::vector<float>> bracedNumbers(std::string_view text, size_t count, int depth) {
    // Counts numbers and brace depth without checking every comma. "{{1,2},{3,4}}" reaches level
    // 2, returns to 0 and yields four numbers, so it passes for count 4 and depth 2. "{1,2,3,4}"
    // has the four numbers but only depth 1, and is refused.
    std::vector<float> numbers;
    int level = 0, maxLevel = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{') {
            maxLevel = std::max(maxLevel, ++level);
            ++i;
        } else if (c == '}') {
            // A closing brace before its opening one would otherwise go unnoticed, since the level
            // could return to 0 later.
            if (--level < 0) return std::nullopt;
            ++i;
        } else if (c == ',' || c == ' ' || c == '\t') {
            ++i;
        } else {
            float value = 0;
            const char* begin = text.data() + i;
            // std::from_chars does not accept a leading plus sign.
            if (*begin == '+') ++begin;
            const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
            if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
            numbers.push_back(value);
            // A successful parse consumes at least one character, so the loop moves on.
            i = static_cast<size_t>(end - text.data());
        }
    }
    if (level != 0 || maxLevel != depth || numbers.size() != count) return std::nullopt;
    return numbers;
}

std::optional<std::string> stringAt(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    return v ? v->asString() : std::nullopt;
}

// Only numbers a float holds: a larger one is as unreadable as a word.
std::optional<float> numberAt(const PlistValue& dict, std::string_view key) {
    const PlistValue* v = dict.find(key);
    if (!v) return std::nullopt;
    const auto n = v->asNumber();
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // refused along with infinities and values too large.
    if (!n || !(std::fabs(*n) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*n);
}

// A missing key, a value that is not a string and a malformed string all give nullopt, so callers
// cannot tell them apart.
template <typename T, typename Parse>
std::optional<T> geometryAt(const PlistValue& dict, std::string_view key, Parse parse) {
    const auto s = stringAt(dict, key);
    return s ? parse(*s) : std::nullopt;
}

// Returns false only for a value that is present but cannot be read as a flag; `out` is then left
// unchanged.
bool flagAt(const PlistValue& dict, std::string_view key, bool& out) {
    const PlistValue* v = dict.find(key);
    if (!v) {
        out = false;  // absent means upright
        return true;
    }
    const auto b = v->asBoolean();
    if (!b) return false;
    out = *b;
    return true;
}

// Why the frame cannot be read, or empty.
std::string readFrame(const PlistValue& d, int format, PackFrame& f) {
    if (format == 0) {
        const auto x = numberAt(d, "x"), y = numberAt(d, "y"), w = numberAt(d, "width"), h = numberAt(d, "height");
        const auto ow = numberAt(d, "originalWidth"), oh = numberAt(d, "originalHeight");
        if (!x || !y || !w || !h) return "x, y, width or height missing or not a number";
        f.rect = {*x, *y, *w, *h};
        f.offset = {numberAt(d, "offsetX").value_or(0), numberAt(d, "offsetY").value_or(0)};
        // The original size may carry a minus sign, so its magnitude is taken. Without it the
        // frame counts as untrimmed, with its own width and height.
        f.sourceSize = {std::fabs(ow.value_or(*w)), std::fabs(oh.value_or(*h))};
        f.rotated = false;
    } else if (format == 3) {
        const auto size = geometryAt<Size>(d, "spriteSize", parsePlistSize);
        const auto rect = geometryAt<Rect>(d, "textureRect", parsePlistRect);
        const auto source = geometryAt<Size>(d, "spriteSourceSize", parsePlistSize);
        if (!rect) return "textureRect missing or malformed";
        if (!source) return "spriteSourceSize missing or malformed";
        // spriteSize wins over the size in textureRect when it can be read; the origin comes from
        // textureRect either way.
        f.rect = {rect->origin, size.value_or(rect->size)};
        f.offset = geometryAt<Vec2>(d, "spriteOffset", parsePlistPoint).value_or(Vec2{});
        f.sourceSize = *source;
        if (!flagAt(d, "textureRotated", f.rotated)) return "textureRotated is not a flag";
        if (const PlistValue* aliases = d.find("aliases"); aliases && aliases->type == PlistValue::Type::Array) {
            for (const PlistValue& a : aliases->array)
                if (const auto s = a.asString(); s && !s->empty()) f.aliases.push_back(*s);
        }
    } else {
        // Formats 1 and 2 share these keys. Only the rectangle is required: a missing source size
        // means untrimmed.
        const auto rect = geometryAt<Rect>(d, "frame", parsePlistRect);
        if (!rect) return "frame missing or malformed";
        f.rect = *rect;
        const auto offset = geometryAt<Vec2>(d, "offset", parsePlistPoint);
        const auto source = geometryAt<Size>(d, "sourceSize", parsePlistSize);
        const auto colorRect = geometryAt<Rect>(d, "sourceColorRect", parsePlistRect);
        f.sourceSize = source.value_or(rect->size);
        // An explicit offset wins. Otherwise, a region {{10,10},{60,40}} in a 100 x 80 source has
        // its centre at (40, 30) against (50, 40), which gives the offset (-10, 10): left and up,
        // because the result has y up.
        if (offset) {
            f.offset = *offset;
        } else if (colorRect) {
            // The trimmed region's place in the untrimmed picture (y down) gives the offset.
            f.offset = {colorRect->midX() - f.sourceSize.width / 2, f.sourceSize.height / 2 - colorRect->midY()};
        }
        // Format 3 was handled above, so this reads the flag for format 2 only; for format 1 it
        // keeps its default.
        if (format >= 2 && !flagAt(d, "rotated", f.rotated)) return "rotated is not a flag";
    }
    // Checked here once for the three branches. The upper bounds need the texture's real size, so
    // they are checked when the pack is loaded.
    if (f.rect.size.width < 0 || f.rect.size.height < 0 || f.rect.origin.x < 0 || f.rect.origin.y < 0)
        return "negative frame rectangle";
    if (f.sourceSize.width < 0 || f.sourceSize.height < 0) return "negative source size";
    return {};
}

// The first frame with a known key decides for the whole list; entries without one are passed
// over, and 2 is the fallback. A format 1 list is also read as 2, which differs only in looking
// for the rotated flag.
int guessFormat(const PlistValue& frames) {
    for (const auto& [name, d] : frames.dict) {
        if (d.find("textureRect")) return 3;
        if (d.find("frame")) return 2;
        if (d.find("x")) return 0;
    }
    return 2;
}

}  // namespace

std::optional<Vec2> parsePlistPoint(std::string_view text) {
    const auto n = bracedNumbers(text, 2, 1);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Size> parsePlistSize(std::string_view text) {
    const auto n = bracedNumbers(text, 2, 1);
    if (!n) return std::nullopt;
    return Size{(*n)[0], (*n)[1]};
}

// The outer braces hold an origin pair and a size pair, hence depth 2.
std::optional<Rect> parsePlistRect(std::string_view text) {
    const auto n = bracedNumbers(text, 4, 2);
    if (!n) return std::nullopt;
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

TexturePackParse parseTexturePackList(std::string_view xml) {
    TexturePackParse out;
    PlistParse plist = parsePlist(xml);
    if (!plist.root) {
        out.error = plist.error;
        return out;
    }
    const PlistValue& root = *plist.root;
    if (!root.isDict()) {
        out.error = "the property list is not a dictionary";
        return out;
    }
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) {
        out.error = "no frames dictionary";
        return out;
    }
    TexturePackList list;
    const PlistValue* metadata = root.find("metadata");
    bool formatKnown = false;
    if (metadata && metadata->isDict()) {
        // The number may also be written as a string. When it is missing or unreadable, the format
        // is guessed below instead of refusing the list.
        if (const auto format = numberAt(*metadata, "format")) {
            // Checked before it becomes an int: 1e20 has no int value.
            if (!(*format >= 0 && *format <= 3)) {
                out.error = "unknown list format '" + printableInput(metadata->find("format")->text) + "'";
                return out;
            }
            // A fraction is cut off, so 2.5 is read as format 2.
            list.format = static_cast<int>(*format);
            formatKnown = true;
        }
        list.textureFileName = stringAt(*metadata, "realTextureFileName").value_or("");
        // textureFileName is used only when realTextureFileName is missing, empty or not a string.
        // The name may stay empty after both.
        if (list.textureFileName.empty()) list.textureFileName = stringAt(*metadata, "textureFileName").value_or("");
        list.textureSize = geometryAt<Size>(*metadata, "size", parsePlistSize);
    }
    if (!formatKnown) list.format = guessFormat(*frames);
    list.frames.reserve(frames->dict.size());
    for (const auto& [name, d] : frames->dict) {
        if (name.empty()) {
            list.skipped.push_back("a frame without a name");
            continue;
        }
        if (!d.isDict()) {
            list.skipped.push_back("'" + printableInput(name) + "': not a dictionary");
            continue;
        }
        PackFrame f;
        f.name = name;
        // A failed read may leave `f` partly filled, so it is dropped and only the reason is kept.
        const std::string why = readFrame(d, list.format, f);
        if (!why.empty()) {
            list.skipped.push_back("'" + printableInput(name) + "': " + why);
            continue;
        }
        list.frames.push_back(std::move(f));
    }
    out.list = std::move(list);
    return out;
}

}  // namespace eng
