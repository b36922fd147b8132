#pragma once
// A TrueType label: text drawn with FreeType glyphs, optionally inside a box
// with alignment and wrapping, with a text colour and an outline. A missing
// or unreadable font is a warning: the label keeps its text and box, draws
// nothing and measures 0 x 0 without a box. A font FreeType cannot scale is
// a warning too, and the default font draws the text instead. Default-
// ignorable characters (variation selectors, joiners) draw nothing and take
// no room.

#include <string>
#include <vector>

#include "platform/label/label_letter.h"
#include "platform/label/text_layout.h"
#include "platform/scene/node.h"

namespace eng {

class Label : public Node {
public:
    // box (0, 0): no box, the label measures its text.
    [[nodiscard]] static Ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    Size box = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                    TextVAlignment vAlign = TextVAlignment::Top);
    // A new label with this one's text, font settings, box, alignment, colour,
    // text colour, outline, anchor and position.
    Ptr<Label> clone() const;
    ~Label() override;

    const char* kind() const override { return "Label"; }
    void draw(Canvas& canvas) const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // UTF-8 characters, spaces included.
    int getStringLength() const { return static_cast<int>(chars_.size()); }

    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    bool hasFont() const { return glyphs_ != nullptr; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return box_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    void setTextColor(Color4B c) { textColor_ = c; }
    Color4B getTextColor() const { return textColor_; }
    void enableOutline(Color4B color, int width);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    Color4B getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineWidth_; }

    // The character at index as a node of its own, a child of the label at its
    // place in the label's space; the label stops drawing that character
    // itself. Spaces and indexes outside the text have none. The same node is
    // returned again while it stays on the label and the text is unchanged; a
    // letter stays valid after the text changes, but is no longer part of the
    // label.
    LabelLetter* getLetter(int index);
    std::vector<LabelLetter*> letters() const;

    // For the renderer and tests: where each character of the text stands.
    const TextLayout& layout() const { return layout_; }
    // Opacity from 0 to 255 that every glyph is drawn with (text colour alpha
    // times the label's displayed opacity).
    uint8_t glyphOpacity() const;

protected:
    // The label's opacity reaches its letters, cascading or not.
    bool passesOpacityTo(const Node& child) const override;

private:
    Label(const std::string& text, const std::string& fontFile, float fontSize, Size box, TextHAlignment hAlign,
          TextVAlignment vAlign);
    void loadFont();
    void relayout();
    void retireLetters();
    void retire(const Ptr<LabelLetter>& letter);

    std::string text_;
    std::u32string chars_;
    std::string fontFile_;
    float fontSize_;
    Size box_;
    TextHAlignment hAlign_;
    TextVAlignment vAlign_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    Ptr<GlyphSet> glyphs_;
    TextLayout layout_;
    std::vector<Ptr<LabelLetter>> letters_;  // by character index, null until asked for
    std::vector<Ptr<LabelLetter>> retired_;  // handed out for an earlier text, kept valid
};

}  // namespace eng
