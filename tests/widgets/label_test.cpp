/*
 * Lays out text with real font files and checks what comes out: sizes, line breaks, character
 * counts, single letters and the fallbacks for bad fonts. A string, font path, point size and
 * optional box go into Label::createWithTTF; the result is read back through the content size, the
 * placed glyphs of layout() and the nodes of getLetter(). Without a box the size follows the text,
 * with one it is the box. Letters belong to the current text, so after setString they have to be
 * asked for again. Many widths are compared with those of other labels, which keeps the checks
 * independent of exact font figures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/actions/interval_actions.h"
#include "platform/base/log.h"
#include "platform/label/label.h"
#include "platform/label/utf8.h"
#include "widget_fixture.h"

using namespace eng;

namespace {

class LabelTest : public WidgetTest {};

// DejaVu Sans: 2048 units per em, ascender 1901, descender -483; "H" advances
// 1542 units. Hinted at 100 points: lines of 93 + 24 points, "H" 75 wide.
constexpr float kLineHeightAt100 = 117.0f;
// 1542 / 2048 * 100 is 75.3, hinted to 75. The line height comes about the same way: 1901 units
// give 92.8, so 93, and 483 give 23.6, so 24, together 117.
constexpr float kHWidthAt100 = 75.0f;

// Fixes the measuring rules one at a time: advance, line height, kerning, line breaks, scaling,
// outline and empty text. The later checks build on the sizes of "H" and "HHHH" taken first.
TEST_F(LabelTest, MeasuresTheTextWithTheRealFont) {
    auto a = Label::createWithTTF("H", kDejaVuSans, 100);
    ASSERT_TRUE(a->hasFont());
    EXPECT_NEAR(a->getContentSize().width, kHWidthAt100, 1.0f);
    EXPECT_NEAR(a->getContentSize().height, kLineHeightAt100, 1.0f);
    EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0.5f));

    auto four = Label::createWithTTF("HHHH", kDejaVuSans, 100);
    EXPECT_NEAR(four->getContentSize().width, 4 * a->getContentSize().width, 1.0f);
    // Exactly equal, because the height is that of the font's line and does not depend on how much
    // text stands on it.
    EXPECT_EQ(four->getContentSize().height, a->getContentSize().height);

    // The font's kerning pulls "AV" together.
    const float av = Label::createWithTTF("AV", kDejaVuSans, 100)->getContentSize().width;
    const float aAndV = Label::createWithTTF("A", kDejaVuSans, 100)->getContentSize().width +
                        Label::createWithTTF("V", kDejaVuSans, 100)->getContentSize().width;
    // The margin of 3 points is there so that rounding of the glyph widths cannot pass for
    // kerning.
    EXPECT_LT(av, aAndV - 3);

    auto twoLines = Label::createWithTTF("H\nHHHH", kDejaVuSans, 100);
    // The longest line sets the width, so "H" above "HHHH" is as wide as "HHHH" alone, and two
    // lines double the height, to about 234.
    EXPECT_EQ(twoLines->getContentSize().width, four->getContentSize().width);
    EXPECT_EQ(twoLines->getContentSize().height, 2 * a->getContentSize().height);

    auto small = Label::createWithTTF("HHHH", kDejaVuSans, 25);
    // Hinting rounds anew at each size: at 25 points an "H" is 18.8, so 19, and four make 76, not
    // 300 / 4 = 75. Hence the wider tolerance.
    EXPECT_NEAR(small->getContentSize().width, four->getContentSize().width / 4, 2.0f);

    // The outline widens the text by its width on every side.
    auto outlined = Label::createWithTTF("HHHH", kDejaVuSans, 100);
    outlined->enableOutline({0, 0, 0, 255}, 3);
    // An outline of 3 adds 3 on the left and 3 on the right, and the same above and below, so both
    // sizes grow by 6.
    EXPECT_NEAR(outlined->getContentSize().width, four->getContentSize().width + 6, 0.01f);
    EXPECT_NEAR(outlined->getContentSize().height, four->getContentSize().height + 6, 0.01f);
    EXPECT_EQ(outlined->getOutlineSize(), 3);
    const PlacedGlyph& g = outlined->layout().glyphs[0];
    EXPECT_FALSE(g.glyph->outline.empty());
    EXPECT_GT(g.glyph->outline.width, g.glyph->fill.width) << "the outline bitmap surrounds the glyph";

    auto empty = Label::createWithTTF("", kDejaVuSans, 100);
    // No characters means no size at all, not an empty line's height of 117.
    EXPECT_EQ(empty->getContentSize(), Size());
}

// The same font is copied to both paths, so the widths must match exactly; a difference would mean
// that another font was loaded. The label also has to report the path as it was given.
TEST_F(LabelTest, FontPathsWithSpacesAndOutsideTheFontFolder) {
    copyAsset(kDejaVuSans, "fonts/Si Kancil.ttf");
    copyAsset(kDejaVuSans, "internal/data/ScenePromo/DEBUSSY.TTF");
    const float expected = Label::createWithTTF("Hebat!", kDejaVuSans, 24)->getContentSize().width;
    for (const char* path : {"fonts/Si Kancil.ttf", "internal/data/ScenePromo/DEBUSSY.TTF"}) {
        SCOPED_TRACE(path);
        auto label = Label::createWithTTF("Hebat!", path, 24);
        EXPECT_TRUE(label->hasFont());
        EXPECT_EQ(label->getFontFile(), path);
        EXPECT_EQ(label->getContentSize().width, expected);
    }
    EXPECT_EQ(warningsMentioning(""), 0);
}

// With a box the content size stays what was asked for, and the text is wrapped and aligned inside
// it. The first label checks centring on one line, the second wrapping with left alignment, the
// third a word that has to be split.
TEST_F(LabelTest, BoxSizesWrapsAndAligns) {
    auto boxed = Label::createWithTTF("Hebat! Kamu berhasil menyelesaikan", kDejaVuSans, 24, {500, 31},
                                      TextHAlignment::Center, TextVAlignment::Center);
    EXPECT_EQ(boxed->getContentSize(), Size(500, 31));
    EXPECT_EQ(boxed->layout().lineCount, 1);
    // Centred across and up and down: the ink sits around the box's middle.
    const auto& glyphs = boxed->layout().glyphs;
    // The middle of the ink is taken from the left edge of the first glyph to the right edge of
    // the last, and should fall at 500 / 2 = 250. The slack allows for the blank room at the sides
    // of the glyphs.
    const float left = glyphs.front().box.minX(), right = glyphs.back().box.maxX();
    EXPECT_NEAR((left + right) / 2, 250, 3);
    EXPECT_NEAR(glyphs.front().box.midY(), 31 / 2.0f, 2.5f) << "the capital's ink";

    auto narrow = Label::createWithTTF("Menemani Pudo belanja sayur 5 kali", kDejaVuSans, 24, {150, 200},
                                       TextHAlignment::Left, TextVAlignment::Center);
    EXPECT_GT(narrow->layout().lineCount, 2);
    for (const PlacedGlyph& p : narrow->layout().glyphs) {
        // Unplaced glyphs must be passed over before p.glyph is read further down. Spaces are left
        // out too, as the limits are meant for glyphs that draw.
        if (!p.placed() || isLayoutSpace(p.codepoint)) continue;
        EXPECT_GE(p.pen.x, 0.0f);
        EXPECT_LE(p.pen.x + p.glyph->advance, 150.5f) << "glyph " << static_cast<int>(p.codepoint);
    }
    // Every line starts at the left edge.
    int lineStarts = 0;
    for (size_t i = 0; i < narrow->layout().glyphs.size(); ++i) {
        const PlacedGlyph& p = narrow->layout().glyphs[i];
        // A line starts at the first glyph, or where the line number differs from that of the
        // glyph before. Counting the starts and comparing with lineCount shows that no line was
        // missed by the loop.
        if (p.placed() && (i == 0 || narrow->layout().glyphs[i - 1].line != p.line)) {
            EXPECT_EQ(p.pen.x, 0.0f);
            ++lineStarts;
        }
    }
    EXPECT_EQ(lineStarts, narrow->layout().lineCount);

    // A word wider than the box is broken between characters.
    auto word = Label::createWithTTF("WWWWWWWWWW", kDejaVuSans, 24, {60, 200});
    // The text has no space to break at, so more than two lines can only come from splitting the
    // word itself.
    EXPECT_GT(word->layout().lineCount, 2);
}

TEST_F(LabelTest, CountsUtf8Characters) {
    struct Case {
        const char* text;
        int characters;
    };
    // "BAWANG MERAH" gives 6 + 1 + 5 = 12, the space included. In the stray byte case the literal
    // is written in two parts, because a hex escape takes in all hex digits that follow and would
    // swallow the b.
    const Case cases[] = {
        {"", 0},
        {"BAWANG MERAH", 12},
        {"KACANG TANAH", 12},
        {"caf\xC3\xA9", 4},                    // two-byte é
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2},       // two three-byte characters
        {"\xF0\x9F\x8D\x85 ok", 4},            // a four-byte character, a space, two letters
        {"a\xFF" "b", 3},                      // a stray byte counts as one
        {"\xE6\x97", 2},                       // a cut-off character: each byte counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts with another text, so the count has to come from setString and not from the
        // creation.
        auto label = Label::createWithTTF("x", kDejaVuSans, 20);
        label->setString(c.text);
        // The bytes come back unchanged, even where they are not valid UTF-8; the counting must
        // not repair the text.
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getStringLength(), c.characters);
        EXPECT_EQ(utf8::countCharacters(c.text), static_cast<size_t>(c.characters));
    }
}

// A letter is a child node that can be coloured and moved by itself while the rest of the label
// stays as it was. Indices count characters, spaces included: "SAWI PUTIH" has 0 to 9, with the
// space at 4.
TEST_F(LabelTest, LettersAreChildrenInTheLabelsBoxSpace) {
    // The spelling screen's name label: a wide box parked off screen.
    auto label = Label::createWithTTF("", kDejaVuSans, 100, {5000, 250}, TextHAlignment::Center,
                                      TextVAlignment::Center);
    label->setTextColor({102, 51, 51, 255});
    label->setPosition(1878, 181);
    scene->addChild(label);
    label->setString("SAWI PUTIH");
    ASSERT_EQ(label->getStringLength(), 10);

    EXPECT_EQ(label->getLetter(4), nullptr) << "a space has no letter";
    EXPECT_EQ(label->getLetter(-1), nullptr);
    EXPECT_EQ(label->getLetter(10), nullptr);
    LabelLetter* first = label->getLetter(0);
    LabelLetter* last = label->getLetter(9);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Asking again for the same index returns the same node, so actions already running on it are
    // not lost.
    EXPECT_EQ(label->getLetter(0), first);
    EXPECT_EQ(first->getParent(), label.get());
    EXPECT_EQ(first->codepoint(), U'S');
    // Letters are made on request: just 0 and 9 were handed out, and the three requests that gave
    // null added nothing.
    EXPECT_EQ(label->letters().size(), 2u);
    // Positions are in the label's box: the name is centred on the box's middle.
    EXPECT_LT(first->getPositionX(), last->getPositionX());
    // The box is 5000 by 250, so its middle is at 2500 and 125. The label's own position of 1878,
    // 181 plays no part, as letters are placed in the label's space.
    EXPECT_NEAR((first->getPositionX() + last->getPositionX()) / 2, 2500, 40);
    EXPECT_NEAR(first->getPositionY(), 125, 25);
    EXPECT_GT(first->getContentSize().width, 0);

    // Its own colour replaces the text colour; the label's opacity applies.
    EXPECT_EQ(first->drawnColor(), (Color4B{102, 51, 51, 255}));
    first->runAction(TintTo::create(0.2, 0, 173, 76));
    label->setOpacity(128);
    // Twelve frames cover the 0.2 s tint at 60 frames a second. The tint changes the colour alone;
    // the alpha of 128 comes from the label's opacity and so shows on the untouched last letter
    // too.
    frames(12);
    EXPECT_EQ(first->drawnColor(), (Color4B{0, 173, 76, 128}));
    EXPECT_EQ(last->drawnColor(), (Color4B{102, 51, 51, 128}));

    // It flies by itself.
    first->runAction(MoveBy::create(0.65, {-1366, 0}));
    // Read after the action was started but before a frame has run, so it is still the starting
    // place. The 39 frames below make up the 0.65 s of the move.
    const float startX = first->getPositionX();
    frames(39);
    EXPECT_NEAR(first->getPositionX(), startX - 1366, 0.01f);
}

// Callers keep raw pointers to letters and go on using them after the text has changed. Old
// letters therefore have to stay alive, but detached, stopped and invisible.
TEST_F(LabelTest, LettersOfAReplacedTextStayValidButLeaveTheLabel) {
    auto label = Label::createWithTTF("BAYAM", kDejaVuSans, 100, {5000, 250}, TextHAlignment::Center,
                                      TextVAlignment::Center);
    scene->addChild(label);
    LabelLetter* kept = label->getLetter(1);
    LabelLetter* removedEarly = label->getLetter(2);
    ASSERT_NE(kept, nullptr);
    // Lasts 5 s so that it is certainly still running when the text changes; the count of 0 below
    // then shows that the change stopped it.
    kept->runAction(MoveBy::create(5, {100, 0}));
    removedEarly->removeFromParent();
    removedEarly->removeFromParent();  // again: harmless

    label->setString("");
    EXPECT_TRUE(label->letters().empty());
    EXPECT_EQ(label->getChildrenCount(), 0u) << "old letters no longer draw with the label";
    EXPECT_FALSE(kept->isCurrent());
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
    kept->removeFromParent();  // the game removes its letters after the text changed
    kept->setColor({1, 2, 3});
    // Setting a colour does not bring an old letter back: its alpha stays 0.
    EXPECT_EQ(kept->drawnColor().a, 0);

    label->setString("BAYAM");
    LabelLetter* again = label->getLetter(1);
    ASSERT_NE(again, nullptr);
    again->removeFromParent();
    // The label notices that the letter was taken off and makes a new node for the same index.
    LabelLetter* replacement = label->getLetter(1);
    EXPECT_NE(replacement, again) << "a letter taken off the label is not handed out again";
    EXPECT_EQ(replacement->getParent(), label.get());
    // A second removal of the old node comes after its replacement exists, and must not disturb
    // the label.
    again->removeFromParent();

    label->setString("LABU");
    LabelLetter* fresh = label->getLetter(1);
    ASSERT_NE(fresh, nullptr);
    // Index 1 is an "A" in both "BAYAM" and "LABU". Even with the same character at the same
    // place, the old node is not used again.
    EXPECT_NE(fresh, kept);
    EXPECT_EQ(fresh->codepoint(), U'A');
}

// The settings get values unlike one another, so one that is left out or mixed up shows. Text
// colour and node colour are separate settings and are copied separately.
TEST_F(LabelTest, CopyTakesEverySetting) {
    auto original = Label::createWithTTF("Menu", kDejaVuSans, 30, {200, 40}, TextHAlignment::Center,
                                         TextVAlignment::Center);
    original->setTextColor({10, 20, 30, 255});
    original->setColor({200, 100, 50});
    original->enableOutline({1, 2, 3, 255}, 2);
    original->setPosition(12, 34);
    auto copy = original->clone();
    EXPECT_EQ(copy->getString(), "Menu");
    EXPECT_EQ(copy->getFontFile(), kDejaVuSans);
    EXPECT_EQ(copy->getFontSize(), 30.0f);
    EXPECT_EQ(copy->getDimensions(), Size(200, 40));
    EXPECT_EQ(copy->getHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(copy->getVerticalAlignment(), TextVAlignment::Center);
    EXPECT_EQ(copy->getTextColor(), (Color4B{10, 20, 30, 255}));
    EXPECT_EQ(copy->getColor(), (Color3B{200, 100, 50}));
    EXPECT_EQ(copy->getOutlineSize(), 2);
    EXPECT_EQ(copy->getPosition(), Vec2(12, 34));
    EXPECT_EQ(copy->getContentSize(), original->getContentSize());
}

// Covers a file that does not exist, one with no font in it and one of no length. The label still
// keeps its string, character count and box, so screens that rely on them go on working without
// any drawing.
TEST_F(LabelTest, MissingOrBrokenFontsKeepTextAndBoxAndDrawNothing) {
    writeAsset("fonts/Broken.ttf", "this is not a font at all");
    writeAsset("fonts/Empty.ttf", "");
    for (const char* font : {"fonts/Missing.ttf", "fonts/Broken.ttf", "fonts/Empty.ttf"}) {
        SCOPED_TRACE(font);
        // Cleared for each font, so the count of 1 below belongs to the bare label alone.
        eng::clearCapturedLog();
        auto bare = Label::createWithTTF("Hebat kamu", font, 24);
        EXPECT_FALSE(bare->hasFont());
        EXPECT_EQ(warningsMentioning(font), 1);
        EXPECT_EQ(bare->getString(), "Hebat kamu");
        EXPECT_EQ(bare->getStringLength(), 10);
        // Without a font there is nothing to measure and no box to fall back on, so the size is
        // zero.
        EXPECT_EQ(bare->getContentSize(), Size());

        auto boxed = Label::createWithTTF("Hebat kamu", font, 24, {500, 31}, TextHAlignment::Center,
                                          TextVAlignment::Center);
        EXPECT_EQ(boxed->getContentSize(), Size(500, 31));
        for (const PlacedGlyph& p : boxed->layout().glyphs) EXPECT_FALSE(p.placed());
        // The spelling steps still get a node to move for each letter.
        LabelLetter* letter = boxed->getLetter(0);
        // The node exists though its glyph is null, so code that reads glyph() has to expect null.
        // Index 5, the space in "Hebat kamu", gives no letter here either, just as with a working
        // font.
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->glyph(), nullptr);
        EXPECT_EQ(boxed->getLetter(5), nullptr);
        boxed->enableOutline({0, 0, 0, 255}, 2);
        boxed->setString("lain");
        // Neither the outline nor the new text may change the box, and both calls have to cope
        // with the missing font.
        EXPECT_EQ(boxed->getContentSize(), Size(500, 31));
    }
}

// Each character is put between two "H", and the result must be exactly as wide as "HH".
TEST_F(LabelTest, DefaultIgnorableCharactersDrawNothingAndTakeNoRoom) {
    const float hh = Label::createWithTTF("HH", kDejaVuSans, 40)->getContentSize().width;
    // Holds char32_t values because 0xE0041 does not fit in 16 bits; utf8::encode turns it into
    // four bytes, the others into two or three.
    const char32_t ignorable[] = {0xFE0F, 0xFE00, 0x200D, 0x200B, 0x200E, 0x00AD, 0x2060, 0xFEFF, 0x180E, 0xE0041};
    for (char32_t c : ignorable) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        auto label = Label::createWithTTF("H" + utf8::encode(c) + "H", kDejaVuSans, 40);
        EXPECT_EQ(label->getContentSize().width, hh);
        // The character keeps its entry in the layout but is not placed, so glyph indices go on
        // matching character indices.
        ASSERT_EQ(label->layout().glyphs.size(), 3u);
        EXPECT_FALSE(label->layout().glyphs[1].placed());
        // Half of the width of "HH" is the advance of one "H", which is where the second one
        // starts if nothing comes between.
        EXPECT_NEAR(label->layout().glyphs[2].pen.x, hh / 2, 0.01f) << "the second H follows the first at once";
    }
    // A symbol asked for in its picture form looks like the symbol alone.
    const std::string smile = utf8::encode(0x263A);
    EXPECT_EQ(Label::createWithTTF(smile + utf8::encode(0xFE0F), kDejaVuSans, 40)->getContentSize(),
              Label::createWithTTF(smile, kDejaVuSans, 40)->getContentSize());
    // Characters that merely lack a glyph still take their box's room.
    EXPECT_GT(Label::createWithTTF("H" + utf8::encode(0xE000) + "H", kDejaVuSans, 40)->getContentSize().width, hh);
}

// A one-glyph bitmap font: FreeType reads it but cannot scale it.
constexpr const char* kBitmapFont =
    "STARTFONT 2.1\nFONT -test-block-medium-r-normal--8-80-75-75-c-80-iso10646-1\nSIZE 8 75 75\n"
    "FONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT 8\nFONT_DESCENT 0\n"
    "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\n"
    "STARTCHAR H\nENCODING 72\nSWIDTH 1000 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n"
    "FF\nFF\nFF\nFF\nFF\nFF\nFF\nFF\nENDCHAR\nENDFONT\n";

// Loading the glyphs directly reports the reason for the refusal, while a label made with the same
// file falls back to the default font. This differs from a missing or broken file, which leaves
// the label without a font.
TEST_F(LabelTest, AFontThatCannotBeScaledIsRefusedAndTheDefaultFontStandsIn) {
    writeAsset("fonts/Blocks.bdf", kBitmapFont);
    std::string error;
    FontRefusal refusal = FontRefusal::None;
    // A failed load gives a false result and explains itself through the last two arguments, one
    // as text and one as a value that code can test.
    EXPECT_FALSE(GlyphSet::load("fonts/Blocks.bdf", 24, 0, &error, &refusal));
    EXPECT_EQ(refusal, FontRefusal::NotScalable) << error;

    auto label = Label::createWithTTF("Hebat kamu", "fonts/Blocks.bdf", 24);
    EXPECT_EQ(warningsMentioning("fonts/Blocks.bdf", "default font"), 1);
    EXPECT_TRUE(label->hasFont());
    // The label goes on reporting the font it was asked for, although it is measured and drawn
    // with the default one. The name therefore does not tell which font is in use.
    EXPECT_EQ(label->getFontFile(), "fonts/Blocks.bdf");
    EXPECT_EQ(label->getContentSize(), Label::createWithTTF("Hebat kamu", kDefaultFontFile, 24)->getContentSize());
    EXPECT_TRUE(label->layout().glyphs[0].placed());
}

}  // namespace
