/*
 * Checks the store's everyday contract: typed values read back exactly, missing or differently
 * typed keys give the caller's default, and each set is on disk when it returns. Tests set values
 * through the shared store, then read them from memory, after reload(), or through a second store
 * that sees only the file. The captured log and the write log show whether anything was reported
 * on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/files/file_utils.h"
#include "store_fixture.h"

namespace store_test {
namespace {

using eng::StoreType;
using eng::StoreValue;

// Reads through the typed getter, with a default that differs from any stored test value.
StoreValue getTyped(eng::KeyValueStore& store, const std::string& key, StoreType type) {
    // A flag has just two values, so the default true cannot be told from a stored true; a stored
    // false is what proves that a flag was really read.
    switch (type) {
        case StoreType::Flag: return StoreValue::flag(store.getBool(key, true));
        case StoreType::Integer: return StoreValue::integer(store.getInt(key, -12345));
        case StoreType::Float: return StoreValue::number(store.getFloat(key, -0.5f));
        case StoreType::Text: return StoreValue::text(store.getString(key, "default"));
    }
    return {};
}

// Has to repeat the defaults used by getTyped() and stand in the numeric order of StoreType,
// because defaultFor() uses the type as an index.
const StoreValue kDefaults[] = {StoreValue::flag(true), StoreValue::integer(-12345), StoreValue::number(-0.5f),
                                StoreValue::text("default")};
const StoreValue& defaultFor(StoreType type) { return kDefaults[static_cast<int>(type)]; }

// Values that trip naive formats: line breaks, NULs, multi-byte UTF-8, extremes.
const std::map<std::string, StoreValue>& awkwardValues() {
    // Built once and returned by reference, so loops can hold on to its entries. Strings with a
    // NUL inside are given an explicit length, as they would otherwise end at the first NUL:
    // "a\0b\0" is 4 bytes, and the odd key is 3 + 1 + 4 + 1 + 9 = 18.
    static const std::map<std::string, StoreValue> values = {
        {"EFFECT", StoreValue::flag(false)},
        {"MUSIC", StoreValue::flag(true)},
        {"jumlahPemakaian0", StoreValue::integer(0)},
        {"int.max", StoreValue::integer(std::numeric_limits<int>::max())},
        {"int.min", StoreValue::integer(std::numeric_limits<int>::min())},
        {"float.tenth", StoreValue::number(0.1f)},
        {"float.negzero", StoreValue::number(-0.0f)},
        {"float.tiny", StoreValue::number(std::numeric_limits<float>::denorm_min())},
        {"float.huge", StoreValue::number(std::numeric_limits<float>::max())},
        {"float.inf", StoreValue::number(-std::numeric_limits<float>::infinity())},
        {"dates3", StoreValue::text("07-03-2024")},
        {"text.empty", StoreValue::text("")},
        {"text.lines", StoreValue::text("Hebat!\nKamu berhasil\r\nmenyelesaikan\n")},
        {"text.nul", StoreValue::text(std::string("a\0b\0", 4))},
        {"text.utf8", StoreValue::text("wortel \xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\xA5\x95")},
        {"text.bytes", StoreValue::text(std::string("\xFF\xFE\x00\x01 TVKS", 9))},
        {std::string("key\nwith\0odd bytes", 18), StoreValue::integer(7)},
        {"", StoreValue::text("empty key")},
    };
    return values;
}

using StoreValues = StoreFixture;

TEST_F(StoreValues, MissingKeysGiveTheCallersDefaultForEveryType) {
    EXPECT_TRUE(store().getBool("f_st", true));
    // Asking again with the opposite default shows that the first answer was not remembered as a
    // value.
    EXPECT_FALSE(store().getBool("f_st", false));
    EXPECT_EQ(store().getInt("statusTrophy4", 0), 0);
    EXPECT_EQ(store().getInt("statusTrophy4", 9), 9);
    EXPECT_EQ(store().getFloat("volume", 0.25f), 0.25f);
    EXPECT_EQ(store().getString("dates0", "-"), "-");
    EXPECT_TRUE(store().dump().empty());
    EXPECT_FALSE(exists(path())) << "reading must not create the file";
    EXPECT_TRUE(storeLines(eng::LogPriority::Warning).empty());
}

TEST_F(StoreValues, EveryValueReadsBackExactlyBeforeAndAfterARestart) {
    // All values are set before any is checked, so a later set that spoils an earlier key is
    // noticed.
    for (const auto& [key, value] : awkwardValues()) setTyped(store(), key, value);

    const auto check = [&](const char* when) {
        for (const auto& [key, value] : awkwardValues()) {
            const StoreValue got = getTyped(store(), key, value.type());
            EXPECT_EQ(got.textForm(), value.textForm()) << when << ", key " << ::testing::PrintToString(key);
            if (value.type() == StoreType::Float) {
                // -0.0f and 0.0f compare equal, so a lost sign needs a check of its own.
                EXPECT_EQ(std::signbit(got.asFloat()), std::signbit(value.asFloat())) << when << ", key " << key;
            }
        }
        // Looking up single keys would not notice extra entries; comparing the whole contents
        // does.
        EXPECT_EQ(store().dump(), awkwardValues()) << when;
    };
    check("in memory");
    // Up to here the values could have come from memory; from here on they come from the file.
    store().reload();
    check("after a restart");
    EXPECT_TRUE(storeLines(eng::LogPriority::Warning).empty());
    EXPECT_TRUE(storeLines(eng::LogPriority::Error).empty());
}

// The file is read straight after a set, with no flush or reload between, and later sets must keep
// the other keys and replace their own.
TEST_F(StoreValues, EverySetIsOnDiskWhenItReturns) {
    store().setInt("jumlahPemakaian2", 1);
    EXPECT_EQ(entriesOnDisk(path()), (eng::StoreEntries{{"jumlahPemakaian2", StoreValue::integer(1)}}));
    store().setString("dates2", "01-02-2024");
    store().setInt("jumlahPemakaian2", 2);
    EXPECT_EQ(entriesOnDisk(path()), (eng::StoreEntries{{"dates2", StoreValue::text("01-02-2024")},
                                                        {"jumlahPemakaian2", StoreValue::integer(2)}}));
    EXPECT_TRUE(leftoversBeside(path()).empty());
}

// Tries all 16 pairs of stored and asked type: 4 match and return the value silently, while 12
// return the default with one warning each. Nothing is converted, so the text "1" read as an
// integer gives -12345, not 1.
TEST_F(StoreValues, ReadingAnotherTypeGivesTheDefaultAndAWarningNamingTheKey) {
    const StoreValue stored[] = {StoreValue::flag(false), StoreValue::integer(3), StoreValue::number(2.5f),
                                 StoreValue::text("1")};
    for (const StoreValue& value : stored) {
        const std::string key = std::string("as-") + eng::storeTypeName(value.type());
        setTyped(store(), key, value);
        for (const StoreType asked : {StoreType::Flag, StoreType::Integer, StoreType::Float, StoreType::Text}) {
            // Limits the count to the one read that follows.
            eng::clearCapturedLog();
            const StoreValue got = getTyped(store(), key, asked);
            const auto warnings = storeLines(eng::LogPriority::Warning);
            if (asked == value.type()) {
                EXPECT_EQ(got, value) << key;
                EXPECT_TRUE(warnings.empty()) << key;
            } else {
                EXPECT_EQ(got, defaultFor(asked)) << key << " read as " << eng::storeTypeName(asked);
                ASSERT_EQ(warnings.size(), 1u) << key << " read as " << eng::storeTypeName(asked);
                EXPECT_NE(warnings[0].find("'" + key + "'"), std::string::npos) << warnings[0];
            }
        }
    }
    // A wrong read changes nothing.
    store().reload();
    // The key is spelled out here, so it depends on storeTypeName() giving "integer" for that
    // type.
    EXPECT_EQ(store().getInt("as-integer", 0), 3);
}

TEST_F(StoreValues, ASetReplacesTheTypeOfItsKey) {
    store().setInt("helpKebun", 1);
    store().setString("helpKebun", "done");
    store().reload();
    EXPECT_EQ(store().getString("helpKebun", ""), "done");
    // The default 0 comes back rather than the earlier 1: a key holds one value of one type, not
    // one for each type.
    EXPECT_EQ(store().getInt("helpKebun", 0), 0);
}

TEST_F(StoreValues, WriteLogHoldsEverySetInOrderWithTypeAndOutcome) {
    store().setBool("f_st", false);
    store().setInt("statusTrophy0", 1);
    // Repeats the same value on purpose, as a set that changes nothing must still be logged.
    store().setInt("statusTrophy0", 1);
    store().setFloat("volume", 0.75f);
    store().setString("dates0", "x\ny");
    const auto log = store().writeLog();
    // Fatal, because the loop below uses the log's size to index the five expected pairs.
    ASSERT_EQ(log.size(), 5u);
    const std::pair<std::string, StoreValue> expected[] = {
        {"f_st", StoreValue::flag(false)},      {"statusTrophy0", StoreValue::integer(1)},
        {"statusTrophy0", StoreValue::integer(1)}, {"volume", StoreValue::number(0.75f)},
        {"dates0", StoreValue::text("x\ny")},
    };
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].key, expected[i].first) << i;
        EXPECT_EQ(log[i].value, expected[i].second) << i;
        EXPECT_EQ(log[i].outcome, eng::WriteOutcome::Durable) << i;
    }
    EXPECT_EQ(log[4].value.type(), StoreType::Text);
}

TEST_F(StoreValues, PresetContentsAreWhatTheGameFindsAtFirstUse) {
    ASSERT_TRUE(store().preset({{"statusTrophy5", StoreValue::integer(1)}, {"MUSIC", StoreValue::flag(false)}}));
    EXPECT_EQ(store().getInt("statusTrophy5", 0), 1);
    EXPECT_FALSE(store().getBool("MUSIC", true));
    EXPECT_TRUE(store().writeLog().empty()) << "a preset is not a set";
    // A preset replaces what was there.
    ASSERT_TRUE(store().preset({{"userLanguage", StoreValue::integer(1)}}));
    EXPECT_EQ(store().dump(), (eng::StoreEntries{{"userLanguage", StoreValue::integer(1)}}));
}

TEST_F(StoreValues, AMissingFolderIsCreatedAtTheFirstSet) {
    // Neither a nor b exists yet, so more than one level has to be made.
    const std::string nested = folder() + "/a/b/UserDefault.store";
    store().setFilePath(nested);
    store().setInt("jumlahPemakaian1", 4);
    EXPECT_EQ(entriesOnDisk(nested), (eng::StoreEntries{{"jumlahPemakaian1", StoreValue::integer(4)}}));
    EXPECT_TRUE(storeLines(eng::LogPriority::Error).empty());
}

TEST_F(StoreValues, TheDefaultFileLivesInTheWritableDirectory) {
    // The fixture does not restore this path, so the test saves it here and puts it back at the
    // end for the tests that follow.
    const std::string previous = eng::FileUtils::writablePath();
    eng::FileUtils::setWritablePath(folder() + "/writable");
    store().setFilePath("");
    EXPECT_EQ(store().filePath(), folder() + "/writable/UserDefault.store");
    store().setBool("EFFECT", false);
    EXPECT_TRUE(exists(folder() + "/writable/UserDefault.store"));
    eng::FileUtils::setWritablePath(previous);
}

}  // namespace
}  // namespace store_test
