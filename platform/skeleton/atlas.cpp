/*
 * Reads a text atlas into pages and regions, and maps points of a region to page pixels.
 * parseAtlas feeds the text line by line to AtlasReader, which works as a small state machine: a
 * blank line announces a page, a line without a colon names a page or a region, and a line with
 * one sets a key on the open region or else on the latest page. A region is gathered in region_
 * and joins the atlas only when the next name, a blank line or the end closes it. The first error
 * is the one reported.
 */
#include "platform/skeleton/atlas.h"

#include "platform/base/printable_input.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace eng {
namespace {

// The result is a view into the same text. A carriage return is stripped at the end only, for
// files with CRLF line ends.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "a, b, c" → numbers; false when any is not a number or the count differs.
template <typename T>
bool numbers(std::string_view value, T* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const size_t comma = value.find(',');
        const std::string_view part = trim(value.substr(0, comma));
        if (part.empty()) return false;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        // The whole part must be used up, so "12px" fails, as does "1.5" when integers are wanted.
        // Numbers too large for T fail through ec.
        if (ec != std::errc() || end != part.data() + part.size()) return false;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(out[i])) return false;
        }
        // A comma must follow every part but the last. For a count of 2 this rejects both "1" and
        // "1, 2, 3". Entries of out read before a failure stay written.
        if ((comma == std::string_view::npos) != (i + 1 == count)) return false;
        if (comma != std::string_view::npos) value.remove_prefix(comma + 1);
    }
    return true;
}

// The integer part of a size written with decimals; false when out of range.
bool wholeNumber(float value, int& out) {
    // Casting a float outside the range of int is undefined, so the limits are tested first; NaN
    // fails both comparisons. 64.9 becomes 64.
    if (!(value > -2147483648.0f && value < 2147483648.0f)) return false;
    out = static_cast<int>(value);
    return true;
}

class AtlasReader {
public:
    AtlasReader(const std::string& folder) : folder_(folder) {}

    // Returns false when reading should stop. A region found incomplete while being closed does
    // not stop it; the error is kept and finish() reports it.
    bool line(std::string_view raw, int number) {
        const std::string_view text = trim(raw);
        at_ = "line " + std::to_string(number);
        if (text.empty()) {
            finishRegion();
            expectPage_ = true;
            return true;
        }
        const size_t colon = text.find(':');
        if (colon == std::string_view::npos) {
            finishRegion();
            if (expectPage_ || atlas_.pages.empty()) {
                // The folder is put in front as it stands, so it must bring its own separator.
                atlas_.pages.push_back({std::string(text), folder_ + std::string(text), 0, 0, false});
                expectPage_ = false;
            } else {
                region_ = AtlasRegion{};
                region_->name = std::string(text);
                region_->page = static_cast<int>(atlas_.pages.size()) - 1;
            }
            return true;
        }
        // Once a key has been seen, the next bare name is a region, even straight after a blank
        // line.
        expectPage_ = false;
        // pageKey writes to the last page, so there must be one.
        if (atlas_.pages.empty()) return fail(at_ + ": a key comes before any page name");
        const std::string_view key = trim(text.substr(0, colon));
        const std::string_view value = trim(text.substr(colon + 1));
        return region_ ? regionKey(key, value) : pageKey(key, value);
    }

    // Must be called after the last line, because nothing else closes the final region.
    bool finish() {
        finishRegion();
        if (atlas_.pages.empty()) return fail("the atlas names no page");
        return error.empty();
    }

    Atlas atlas_;
    std::string error;

private:
    bool fail(const std::string& message) {
        // Later failures often follow from the first, so its message is kept.
        if (error.empty()) error = message;
        return false;
    }
    bool bad(std::string_view key) { return fail(at_ + ": \"" + printableInput(key) + "\" has an unreadable value"); }

    bool pageKey(std::string_view key, std::string_view value) {
        AtlasPage& page = atlas_.pages.back();
        if (key == "size") {
            int wh[2];
            if (!numbers(value, wh, 2)) return bad(key);
            page.width = wh[0], page.height = wh[1];
        } else if (key == "pma") {
            page.premultipliedAlpha = value == "true";
        }
        // Unknown keys are accepted and ignored, here and for regions.
        return true;
    }

    bool regionKey(std::string_view key, std::string_view value) {
        AtlasRegion& r = *region_;
        int v[4];
        if (key == "xy") {
            if (!numbers(value, v, 2)) return bad(key);
            r.x = v[0], r.y = v[1];
            hasPlace_ = true;
        } else if (key == "size") {
            if (!numbers(value, v, 2)) return bad(key);
            r.width = v[0], r.height = v[1];
            hasSize_ = true;
        } else if (key == "bounds") {
            // Position and size in one key; it satisfies both requirements checked by
            // finishRegion.
            if (!numbers(value, v, 4)) return bad(key);
            r.x = v[0], r.y = v[1], r.width = v[2], r.height = v[3];
            hasPlace_ = hasSize_ = true;
        } else if (key == "orig") {
            if (!numbers(value, v, 2)) return bad(key);
            r.originalWidth = v[0], r.originalHeight = v[1];
            hasOriginal_ = true;
        } else if (key == "offset") {
            float f[2];
            if (!numbers(value, f, 2)) return bad(key);
            r.offsetX = f[0], r.offsetY = f[1];
        } else if (key == "offsets") {
            // Offset and original size in one key. "2, 3, 64, 32" gives an offset of 2, 3 and an
            // original size of 64 by 32; all four are read as floats and the sizes cut to whole
            // numbers.
            float f[4];
            if (!numbers(value, f, 4)) return bad(key);
            if (!wholeNumber(f[2], r.originalWidth) || !wholeNumber(f[3], r.originalHeight)) return bad(key);
            r.offsetX = f[0], r.offsetY = f[1];
            hasOriginal_ = true;
        } else if (key == "rotate") {
            if (value == "true") r.degrees = 90;
            else if (value == "false") r.degrees = 0;
            else if (!numbers(value, &r.degrees, 1)) return bad(key);
            else if (r.degrees % 90 != 0) return bad(key);  // packers turn by quarters only
            // Brought into 0 to 270, the only values pagePixel tells apart: -90 becomes 270 and
            // 450 becomes 90.
            r.degrees = (r.degrees % 360 + 360) % 360;
        } else if (key == "index") {
            if (!numbers(value, &r.index, 1)) return bad(key);
        }
        return true;
    }

    void finishRegion() {
        if (!region_) return;
        if (!hasPlace_ || !hasSize_) {
            fail("region \"" + printableInput(region_->name) + "\" has no place on its page");
        } else {
            // Without an original size the region counts as untrimmed, so the packed size is used.
            if (!hasOriginal_) region_->originalWidth = region_->width, region_->originalHeight = region_->height;
            atlas_.regions.push_back(*region_);
        }
        region_.reset();
        // The flags describe the region just closed; left set, they would let the next one pass
        // without a place.
        hasPlace_ = hasSize_ = hasOriginal_ = false;
    }

    std::string folder_;
    std::string at_;
    bool expectPage_ = true;
    std::optional<AtlasRegion> region_;
    bool hasPlace_ = false, hasSize_ = false, hasOriginal_ = false;
};

}  // namespace

// p is in pixels of the region before turning, and so are width and height: at 90 or 270 the
// region covers height by width on the page. For a region of 10 by 4 at (100, 50), the point (3,
// 1) lands on (103, 51) unturned, (101, 57) at 90, (107, 53) at 180 and (103, 53) at 270.
Vec2 pagePixel(const AtlasRegion& region, Vec2 p) {
    const auto w = static_cast<float>(region.width), h = static_cast<float>(region.height);
    Vec2 placed = p;
    switch (region.degrees) {
        case 90: placed = {p.y, w - p.x}; break;
        case 180: placed = {w - p.x, h - p.y}; break;
        case 270: placed = {h - p.y, p.x}; break;
        default: break;
    }
    return {static_cast<float>(region.x) + placed.x, static_cast<float>(region.y) + placed.y};
}

// A linear search; of regions with the same name the first wins. The pointer refers into regions
// and is valid only while that vector is unchanged.
const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const AtlasRegion& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

std::optional<Atlas> parseAtlas(std::string_view text, const std::string& folder, std::string* error) {
    AtlasReader reader(folder);
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // Numbers start at 1 for error messages. After a stop, finish() still runs but cannot
        // replace the message already kept.
        if (!reader.line(raw, ++number)) break;
        // The last line need not end in a newline.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (!reader.finish()) {
        if (error) *error = reader.error;
        return std::nullopt;
    }
    return std::move(reader.atlas_);
}

}  // namespace eng
