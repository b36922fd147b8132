// Texts cross to Java and back as the same characters, whatever their UTF-8
// length, checked on the Java side by code point.

#include "core/tarvo_analytics.h"
#include "host/host_bridge.h"
#include "java_host_test.h"
#include "platform/jni/utf16.h"

namespace {

// The same text in two independently written forms, so a check by code point does not lean on the
// converter under test.
struct Text {
    const char* what;
    std::string utf8;
    std::u32string codePoints;
};

const std::vector<Text>& texts() {
    static const std::vector<Text> all = {
        {"ASCII", "Sayur bayam", U"Sayur bayam"},
        {"two bytes", "caf\xC3\xA9 cr\xC3\xA8me", U"caf\u00E9 cr\u00E8me"},
        {"Cyrillic", "\xD1\x81\xD0\xB5\xD0\xBB\xD1\x8C", U"\u0441\u0435\u043B\u044C"},
        {"three bytes", "\xE8\x83\xA1\xE8\x90\x9D\xE5\x8D\x9C", U"\u80E1\u841D\u535C"},
        {"four bytes", "\xF0\x9F\xA5\x95\xF0\x9F\xA5\xA6", U"\U0001F955\U0001F966"},
        {"mixed", "a\xC3\xA9\xE4\xB8\xAD\xF0\x9D\x84\x9E!", U"a\u00E9\u4E2D\U0001D11E!"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    return all;
}

}  // namespace

// A round trip alone would pass if both directions shared the same mistake, so two results are
// also pinned to fixed UTF-16 units.
TEST(Utf16, ConvertsEveryPlaneBothWays) {
    for (const Text& text : texts()) {
        SCOPED_TRACE(text.what);
        const std::u16string units = eng::utf8ToUtf16(text.utf8);
        EXPECT_EQ(eng::utf16ToUtf8(units), text.utf8);
    }
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(eng::utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
    // The explicit length keeps the zero byte; a plain literal would end at "a".
    EXPECT_EQ(eng::utf8ToUtf16(std::string("a\0b", 3)), (std::u16string{u'a', 0, u'b'}));
}

// A valid beginning that is cut short becomes one replacement, while bytes that cannot belong
// together count singly. F0 9F 98 could still have become a character, so it gives one; in E0 80
// AF the 80 may not follow E0, so all three bytes give their own.
TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string expected;
    };
    const std::u16string r(1, 0xFFFD);
    const std::vector<Case> cases = {
        {"cut short", "a\xC3", u"a" + r},
        {"lone continuation", "\x80z", r + u"z"},
        {"overlong", "\xC0\xAF", r + r},
        {"overlong three bytes", "\xE0\x80\xAF", r + r + r},
        {"encoded surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"invalid byte", "\xFF", r},
        {"four bytes cut short", "\xF0\x9F\x98", r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(eng::utf8ToUtf16(c.utf8), c.expected);
    }
    EXPECT_EQ(eng::utf16ToUtf8(std::u16string{0xD800}), "\xEF\xBF\xBD");
    // A low surrogate before a high one is not a pair, so each unit is replaced separately.
    EXPECT_EQ(eng::utf16ToUtf8(std::u16string{0xDE00, 0xD83D}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(JavaHostTest, TextArgumentsReachJavaAsTheirCodePoints) {
    size_t call = 0;
    for (const Text& text : texts()) {
        SCOPED_TRACE(text.what);
        TarvoAnalytics::logAction("PERINGATAN", text.utf8.c_str());
        EXPECT_EQ(eng::JavaHostStandIn::recordedArgumentCodePoints(call, 0), std::u32string(U"PERINGATAN"));
        EXPECT_EQ(eng::JavaHostStandIn::recordedArgumentCodePoints(call, 1), text.codePoints);
        ++call;
    }
    EXPECT_TRUE(jniErrors().empty());
}

// JNI's modified UTF-8 would also fail the four-byte rows: it writes such a character as two
// surrogates of three bytes each, six bytes instead of four.
TEST_F(JavaHostTest, TextResultsComeBackAsStandardUtf8) {
    for (const Text& text : texts()) {
        SCOPED_TRACE(text.what);
        ASSERT_TRUE(eng::JavaHostStandIn::setAnswerCodePoints(kCreativeWrapper, "getUUID", "()Ljava/lang/String;",
                                                              text.codePoints));
        EXPECT_EQ(getUUID(), text.utf8);
    }
    // U+0000 is one zero byte, not the two of JNI's modified UTF-8.
    ASSERT_TRUE(eng::JavaHostStandIn::setAnswerCodePoints(kCreativeWrapper, "getCountry", "()Ljava/lang/String;",
                                                          std::u32string(U"a\0b", 3)));
    EXPECT_EQ(getCountry(), std::string("a\0b", 3));
}

// Both directions run here, so an error that cancels itself out would stay hidden; the two tests
// above check each direction alone.
TEST_F(JavaHostTest, TextsRoundTripThroughTheHost) {
    for (const Text& text : texts()) {
        SCOPED_TRACE(text.what);
        ASSERT_TRUE(eng::JavaHostStandIn::setPackageName(text.utf8));
        EXPECT_EQ(getPackageName(), text.utf8);
    }
}
