/*
 * Turns a string into decoded characters, a font and a layout, and hands out single characters as
 * child nodes on request. A change of text, box, alignment or outline width goes through relayout,
 * which first retires the letters of the old layout, since letters_, chars_ and layout_.glyphs
 * share one index. Retired letters move to retired_, which keeps them alive for callers holding
 * plain pointers.
 */
#include "platform/label/label.h"

#include "platform/base/log.h"
#include "platform/label/utf8.h"

namespace eng {
namespace {

// Letters of earlier texts stay valid for callers that still hold them; the
// oldest detached ones go once this many are kept.
constexpr size_t kKeptRetiredLetters = 256;

}  // namespace

Ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size box,
                                TextHAlignment hAlign, TextVAlignment vAlign) {
    return Ptr<Label>(new Label(text, fontFile, fontSize, box, hAlign, vAlign));
}

Label::Label(const std::string& text, const std::string& fontFile, float fontSize, Size box, TextHAlignment hAlign,
             TextVAlignment vAlign)
    : text_(text), chars_(utf8::decode(text)), fontFile_(fontFile), fontSize_(fontSize), box_(box), hAlign_(hAlign),
      vAlign_(vAlign) {
    setAnchorPoint({0.5f, 0.5f});
    loadFont();
    relayout();
}

// Letters are built with a plain pointer to this label and can outlive it, so both lists are
// retired here. Those in retired_ were retired once already, so LabelLetter::retire must bear a
// repeat.
Label::~Label() {
    for (auto& l : letters_)
        if (l) l->retire();
    for (auto& l : retired_) l->retire();
}

Ptr<Label> Label::clone() const {
    Ptr<Label> copy(new Label(text_, fontFile_, fontSize_, box_, hAlign_, vAlign_));
    copy->textColor_ = textColor_;
    if (outlineWidth_ > 0) copy->enableOutline(outlineColor_, outlineWidth_);
    copy->Node::setColor(getColor());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setPosition(getPosition());
    return copy;
}

void Label::loadFont() {
    std::string error;
    FontRefusal refusal = FontRefusal::None;
    glyphs_ = GlyphSet::load(fontFile_, fontSize_, outlineWidth_, &error, &refusal);
    if (glyphs_) return;
    // A font that is there but cannot be scaled (a colour bitmap font, say)
    // still leaves text to show: the machine's own font stands in.
    if (refusal == FontRefusal::NotScalable) {
        // No error is asked for, so either warning below still tells why the label's own font was
        // refused.
        glyphs_ = GlyphSet::load(kDefaultFontFile, fontSize_, outlineWidth_, nullptr);
        if (glyphs_) {
            logWarning("label", "font \"" + fontFile_ + "\": " + error + "; the default font stands in");
            return;
        }
    }
    logWarning("label", "font \"" + fontFile_ + "\": " + error + "; the label draws nothing");
}

void Label::relayout() {
    retireLetters();
    layout_ = layoutText(chars_, glyphs_.get(), box_, hAlign_, vAlign_);
    letters_.assign(chars_.size(), nullptr);
    setContentSize(layout_.contentSize);
}

void Label::retireLetters() {
    for (auto& letter : letters_)
        if (letter) retire(letter);
    letters_.clear();
}

void Label::retire(const Ptr<LabelLetter>& letter) {
    letter->retire();
    // A caller may have moved the letter under another node, and there it stays.
    if (letter->getParent() == this) removeChild(letter);
    retired_.push_back(letter);
    // Drops the oldest letters without a parent. Those under another node are passed over, so the
    // list can stay above the limit. After an erase i stands still, as the next letter slides into
    // its place.
    for (size_t i = 0; retired_.size() > kKeptRetiredLetters && i < retired_.size();) {
        if (retired_[i]->getParent() == nullptr) {
            retired_.erase(retired_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    chars_ = utf8::decode(text);
    relayout();
}

void Label::setDimensions(float width, float height) {
    box_ = {width, height};
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

void Label::enableOutline(Color4B color, int width) {
    outlineColor_ = color;
    if (width < 0) width = 0;
    // The colour is already stored and does not affect the layout, so a colour-only change keeps
    // the letters.
    if (width == outlineWidth_) return;
    outlineWidth_ = width;
    // The outline widens every glyph: a font of its own at this width.
    if (glyphs_) loadFont();
    relayout();
}

LabelLetter* Label::getLetter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= chars_.size()) return nullptr;
    const size_t i = static_cast<size_t>(index);
    if (letters_[i] && letters_[i]->getParent() == this) return letters_[i].get();
    if (letters_[i]) {
        // Taken off the label by its caller: asked for again, it gets a fresh one.
        retire(letters_[i]);
        letters_[i].reset();
    }
    const PlacedGlyph& placed = layout_.glyphs[i];
    if (isLayoutSpace(placed.codepoint)) return nullptr;
    // With a font, a character the layout left unplaced has no letter. Without one this test is
    // skipped, so a character that is not a space still gets a node, sized and positioned only if
    // placed.
    if (glyphs_ && !placed.placed()) return nullptr;
    Ptr<LabelLetter> letter(new LabelLetter(this, index, placed.codepoint, glyphs_, placed.glyph));
    if (placed.placed()) {
        letter->setContentSize(placed.box.size);
        letter->setPosition(placed.box.midX(), placed.box.midY());
    }
    letters_[i] = letter;
    addChild(letter);
    return letter.get();
}

std::vector<LabelLetter*> Label::letters() const {
    std::vector<LabelLetter*> out;
    // Gives only letters already asked for, among them any a caller has since taken off the label,
    // as only getLetter checks the parent.
    for (const auto& l : letters_)
        if (l) out.push_back(l.get());
    return out;
}

bool Label::passesOpacityTo(const Node& child) const {
    return dynamic_cast<const LabelLetter*>(&child) != nullptr || isCascadeOpacityEnabled();
}

uint8_t Label::glyphOpacity() const {
    // Multiplies before dividing, to keep precision in integers: alpha 128 at opacity 128 gives
    // 16384 / 255 = 64.
    return static_cast<uint8_t>(static_cast<unsigned>(textColor_.a) * getDisplayedOpacity() / 255u);
}

}  // namespace eng
