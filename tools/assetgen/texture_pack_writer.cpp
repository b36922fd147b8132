/*
 * Writes the property list that maps frame names to rectangles in a packed sheet. Pointers to the
 * frames are sorted by name, each frame becomes a dictionary of strings such as "{{x,y},{w,h}}",
 * and a metadata dictionary with the texture name and sheet size closes the text. The XML is
 * joined by hand, so indentation and closing tags depend on the order of the appends.
 */
#include "texture_pack_writer.h"

#include <algorithm>

namespace assetgen {
namespace {

// Each input character is looked at once, so the ampersands of the entities added here are not
// escaped again. Apostrophes stay as they are, which is valid in element text.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Numbers are joined without spaces: size(4, 5) gives "{4,5}" and rect(1, 2, 4, 5) gives
// "{{1,2},{4,5}}".
std::string size(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }
std::string rect(int x, int y, int w, int h) { return "{{" + std::to_string(x) + "," + std::to_string(y) + "}," + size(w, h) + "}"; }

// Only the value is escaped; the key goes in as it is and has to be plain text, like the literals
// passed below.
void keyString(std::string& out, const std::string& indent, const std::string& key, const std::string& value) {
    out += indent + "<key>" + key + "</key>\n" + indent + "<string>" + escapeXml(value) + "</string>\n";
}

}  // namespace

std::string texturePackPlist(const std::vector<PackedFrame>& frames, const std::string& textureFileName, int sheetWidth,
                             int sheetHeight) {
    // Sorting pointers leaves the caller's vector in its order and copies no names or rectangles.
    std::vector<const PackedFrame*> sorted;
    for (const PackedFrame& f : frames) sorted.push_back(&f);
    // Sorting by name makes the text independent of the packing order as long as the names differ;
    // std::sort promises no order among equal names.
    std::sort(sorted.begin(), sorted.end(), [](const PackedFrame* a, const PackedFrame* b) { return a->name < b->name; });

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "    <dict>\n"
        "        <key>frames</key>\n"
        "        <dict>\n";
    const std::string in = "                ";
    for (const PackedFrame* f : sorted) {
        const PackedRect& r = f->rect;
        out += "            <key>" + escapeXml(f->name) + "</key>\n            <dict>\n";
        keyString(out, in, "frame", rect(r.x, r.y, r.width, r.height));
        // A zero offset, no rotation and a source rectangle of the frame's own size say that the
        // image was packed whole, without trimming.
        keyString(out, in, "offset", "{0,0}");
        out += in + "<key>rotated</key>\n" + in + "<false/>\n";
        keyString(out, in, "sourceColorRect", rect(0, 0, r.width, r.height));
        keyString(out, in, "sourceSize", size(r.width, r.height));
        out += "            </dict>\n";
    }
    out += "        </dict>\n        <key>metadata</key>\n        <dict>\n";
    const std::string mi = "            ";
    out += mi + "<key>format</key>\n" + mi + "<integer>2</integer>\n";
    keyString(out, mi, "realTextureFileName", textureFileName);
    keyString(out, mi, "size", size(sheetWidth, sheetHeight));
    keyString(out, mi, "textureFileName", textureFileName);
    out += "        </dict>\n    </dict>\n</plist>\n";
    return out;
}

}  // namespace assetgen
