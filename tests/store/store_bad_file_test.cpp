/*
 * Plants damaged, cut or odd files where the store expects its own, and makes saves fail at chosen
 * steps, to check that neither old bytes nor new values are lost. The reading tests put something
 * at path(), let the store load it, then compare the store's contents, the files on disk and the
 * captured log. The writing tests inject a failure through the fault hook or block a name on disk,
 * then compare memory with disk. Log lines are counted exactly, so a test that goes through
 * several rounds clears the captured log before each new one.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "platform/store/crc32.h"
#include "platform/store/store_file_format.h"
#include "store_fixture.h"

namespace store_test {
namespace {

using eng::StoreValue;
using eng::WriteFault;
using eng::WriteStep;

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// One entry of each value type. EFFECT has to be the first entry encoded because the fixed offsets
// used for damaged copies point into it, and having four entries is what makes counts of 5 and 3
// wrong.
const eng::StoreEntries kSample = {
    {"EFFECT", StoreValue::flag(true)},
    {"jumlahPemakaian3", StoreValue::integer(12)},
    {"volume", StoreValue::number(0.5f)},
    {"dates3", StoreValue::text("07-03-2024\n\xE2\x9C\x93")},
};

// A damaged copy whose checksum is made right again, so only the structure check can catch it.
std::vector<uint8_t> withFixedChecksum(std::vector<uint8_t> bytes) {
    // The last four bytes hold the sum of everything before them. The input needs at least four
    // bytes, or this unsigned subtraction wraps.
    const size_t end = bytes.size() - 4;
    const uint32_t sum = eng::crc32(std::span(bytes).first(end));
    // Low byte first: a sum of 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes[end + static_cast<size_t>(i)] = static_cast<uint8_t>(sum >> (8 * i));
    return bytes;
}

std::vector<uint8_t> damaged(size_t offset, uint8_t value, bool fixChecksum) {
    std::vector<uint8_t> bytes = eng::encodeStoreFile(kSample);
    // at() throws on an offset past the end, so a bad offset fails the test instead of writing
    // outside the vector.
    bytes.at(offset) = value;
    return fixChecksum ? withFixedChecksum(bytes) : bytes;
}

// Callers clear old warnings, plant the file and call reload() before using the shared check,
// which expects exactly one warning in the log.
class DamagedFile : public StoreFixture {
protected:
    // The file is refused: kept aside byte for byte under keptAs, the store is
    // empty, one warning says so, and the next set makes a clean file.
    void expectKeptAsideAndStartEmpty(const std::vector<uint8_t>& old, const std::string& keptAs,
                                      const std::string& what) {
        // The read comes before the checks on disk, so the load has surely happened by then. The
        // default -1 is a value that no test here stores under this key.
        EXPECT_EQ(store().getInt("jumlahPemakaian3", -1), -1) << what;
        EXPECT_TRUE(store().dump().empty()) << what;
        EXPECT_FALSE(exists(path())) << what << ": the damaged file must not stay in place";
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(exists(keptAs)) << what;
        EXPECT_EQ(readBytes(keptAs), old) << what << ": the kept file must hold the old bytes";
        const auto warnings = storeLines(eng::LogPriority::Warning);
        ASSERT_EQ(warnings.size(), 1u) << what;
        EXPECT_NE(warnings[0].find(keptAs), std::string::npos) << warnings[0];

        // Saving must work again at once, and must not touch the copy that was set aside.
        store().setInt("jumlahPemakaian3", 1);
        EXPECT_EQ(entriesOnDisk(path()), (eng::StoreEntries{{"jumlahPemakaian3", StoreValue::integer(1)}})) << what;
        EXPECT_EQ(readBytes(keptAs), old) << what;
    }
};

TEST_F(DamagedFile, GarbageOrDamagedFilesAreKeptAsideAndTheStoreStartsEmpty) {
    const std::vector<uint8_t> good = eng::encodeStoreFile(kSample);
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    // Cases with a repaired checksum reach the structure checks; the flipped bytes keep the old
    // sum and must fail on it. Offset 9 is the first entry's type code, and 9 + 1 + 4 + 6 + 4 = 24
    // is its flag byte, where 6 is the length of the key EFFECT. A longer first key would move
    // that offset. XOR with 1 makes sure the last byte really changes, whatever the sum is.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty file", {}},
        {"text garbage", bytesOf("EFFECT=true\nMUSIC=false\n")},
        {"a lone magic", bytesOf("TVKS")},
        {"flipped byte in a value", damaged(good.size() - 6, 'X', false)},
        {"flipped checksum byte", damaged(good.size() - 1, static_cast<uint8_t>(good.back() ^ 1), false)},
        {"unknown version", damaged(4, 9, true)},
        {"entry count too high", damaged(5, 5, true)},
        {"entry count too low", damaged(5, 3, true)},
        {"unknown type code", damaged(9, 'q', true)},
        {"flag byte not 0 or 1", damaged(9 + 1 + 4 + 6 + 4, 2, true)},
        {"byte after the checksum", trailing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::clearCapturedLog();
        // Frees the plain .bad name, since otherwise the next copy would get a numbered one and
        // the expected name would be wrong.
        std::filesystem::remove(path() + ".bad");
        writeBytes(path(), c.bytes);
        // Drops the value 1 that the previous round's check left in memory, so the planted file is
        // what gets read.
        store().reload();
        expectKeptAsideAndStartEmpty(c.bytes, path() + ".bad", c.what);
    }
}

TEST_F(DamagedFile, EveryTruncationOfAGoodFileIsRefused) {
    const std::vector<uint8_t> good = eng::encodeStoreFile(kSample);
    // Runs from 0 bytes to one byte short of the full file, so cuts inside the header, the entries
    // and the checksum are all covered. The assertions are fatal to stop at the first length that
    // goes wrong.
    for (size_t length = 0; length < good.size(); ++length) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        eng::clearCapturedLog();
        writeBytes(path(), cut);
        store().reload();
        ASSERT_TRUE(store().dump().empty()) << "cut to " << length << " bytes";
        ASSERT_EQ(readBytes(path() + ".bad"), cut) << "cut to " << length << " bytes";
        ASSERT_EQ(storeLines(eng::LogPriority::Warning).size(), 1u) << "cut to " << length << " bytes";
        std::filesystem::remove(path() + ".bad");
    }
    // The uncut bytes must load, which shows that the cuts were refused for being short and not
    // for some fault in the sample.
    writeBytes(path(), good);
    store().reload();
    EXPECT_EQ(store().dump(), kSample);
}

// The first free name is taken in the order .bad, .bad.1, .bad.2 and so on. The second round
// depends on the first having left .bad.2 behind.
TEST_F(DamagedFile, KeptFilesNeverOverwriteEarlierOnes) {
    writeBytes(path() + ".bad", bytesOf("first"));
    writeBytes(path() + ".bad.1", bytesOf("second"));
    writeBytes(path(), bytesOf("third"));
    store().reload();
    expectKeptAsideAndStartEmpty(bytesOf("third"), path() + ".bad.2", "with .bad and .bad.1 taken");

    eng::clearCapturedLog();
    writeBytes(path(), bytesOf("fourth"));
    store().reload();
    expectKeptAsideAndStartEmpty(bytesOf("fourth"), path() + ".bad.3", "with .bad to .bad.2 taken");
    // The helper looks only at the newest copy, so the two oldest are checked here.
    EXPECT_EQ(readBytes(path() + ".bad"), bytesOf("first"));
    EXPECT_EQ(readBytes(path() + ".bad.1"), bytesOf("second"));
}

TEST_F(DamagedFile, AFifoAtTheStorePathIsABadStoreAndDoesNotHoldTheLaunch) {
    // Opening a FIFO for reading normally waits for a writer, and here there is none.
    ASSERT_EQ(::mkfifo(path().c_str(), 0644), 0);
    // Read on another thread: should it block in open(), a writer end set free lets the test fail instead of hang.
    auto read = std::async(std::launch::async, [this] { return store().getInt("jumlahPemakaian3", -1); });
    // The future from std::async waits for its thread when destroyed, so the reader must be
    // released before FAIL() returns or the test would hang there. O_NONBLOCK keeps this open()
    // from waiting in turn if nobody is reading.
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        const int writer = ::open(path().c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        FAIL() << "reading the store blocked on the FIFO";
    }
    EXPECT_EQ(read.get(), -1);
    EXPECT_TRUE(store().dump().empty());
    EXPECT_TRUE(std::filesystem::is_fifo(path() + ".bad")) << "kept aside, not read";
    EXPECT_EQ(storeLines(eng::LogPriority::Warning).size(), 1u);
    store().setInt("jumlahPemakaian3", 1);
    EXPECT_EQ(entriesOnDisk(path()), (eng::StoreEntries{{"jumlahPemakaian3", StoreValue::integer(1)}}));
}

TEST_F(DamagedFile, AnUnreadableStoreFileIsKeptAsideToo) {
    // A folder where the file should be: it opens but cannot be read.
    std::filesystem::create_directory(path());
    // The file inside shows that the folder is moved whole, not emptied or replaced.
    writeBytes(path() + "/inside", bytesOf("keep me"));
    EXPECT_FALSE(store().getBool("MUSIC", false));
    EXPECT_EQ(storeLines(eng::LogPriority::Warning).size(), 1u);
    EXPECT_EQ(readBytes(path() + ".bad/inside"), bytesOf("keep me"));
    store().setBool("MUSIC", true);
    // Reading again from disk shows that a regular file now stands where the folder was.
    store().reload();
    EXPECT_TRUE(store().getBool("MUSIC", false));
}

class FailedWrite : public StoreFixture {};

TEST_F(FailedWrite, NoNameBesideTheStoreCanBlockSaving) {
    // What a crash, another program or a mistake could leave where a fixed temporary name would be.
    std::filesystem::create_directory(path() + ".tmp");
    writeBytes(path() + ".tmp/inside", bytesOf("not ours"));
    // The first round creates the store file and the second replaces it, so both kinds of save run
    // beside the blocked name.
    for (int value : {1, 2}) {
        store().setInt("jumlahPemakaian3", value);
        EXPECT_EQ(entriesOnDisk(path()), (eng::StoreEntries{{"jumlahPemakaian3", StoreValue::integer(value)}}));
    }
    EXPECT_TRUE(storeLines(eng::LogPriority::Error).empty());
    EXPECT_EQ(readBytes(path() + ".tmp/inside"), bytesOf("not ours"));
    // Only the planted folder may remain; a temporary file left by either save would show up here.
    EXPECT_EQ(leftoversBeside(path()), std::vector<std::string>{"UserDefault.store.tmp"});
}

TEST_F(FailedWrite, AFailureBeforeTheRenameKeepsTheOldFileAndTheValueInMemory) {
    // SyncFolder is left out because by then the new file is already in place; it has its own test
    // below.
    for (const WriteStep failing : {WriteStep::OpenTemp, WriteStep::WriteFirstHalf, WriteStep::WriteSecondHalf,
                                    WriteStep::SyncTemp, WriteStep::Rename}) {
        SCOPED_TRACE(eng::writeStepName(failing));
        // Each round ends with changed values on disk, so the sample is put back first, while no
        // fault hook is set.
        ASSERT_TRUE(store().preset(kSample));
        const std::vector<uint8_t> old = readBytes(path());
        eng::clearCapturedLog();
        store().clearWriteLog();
        store().setWriteFaultHook([failing](WriteStep step) { return step == failing ? WriteFault::Fail : WriteFault::None; });

        store().setInt("jumlahPemakaian3", 13);
        // Memory and disk differ on purpose after the failure: the game reads 13 while the file
        // still says 12.
        EXPECT_EQ(store().getInt("jumlahPemakaian3", 0), 13);
        EXPECT_EQ(readBytes(path()), old);
        EXPECT_TRUE(leftoversBeside(path()).empty()) << "the temporary file is cleaned up";
        const auto errors = storeLines(eng::LogPriority::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("jumlahPemakaian3"), std::string::npos) << errors[0];
        ASSERT_EQ(store().writeLog().size(), 1u);
        EXPECT_EQ(store().writeLog()[0].outcome, eng::WriteOutcome::Failed);

        // The value that could not be saved goes with the next write that can.
        store().setWriteFaultHook(nullptr);
        // Setting a different key must carry the unsaved 13 along, because a save writes all
        // entries and not just the changed one.
        store().setBool("EFFECT", false);
        eng::StoreEntries expected = kSample;
        expected["jumlahPemakaian3"] = StoreValue::integer(13);
        expected["EFFECT"] = StoreValue::flag(false);
        EXPECT_EQ(entriesOnDisk(path()), expected);
    }
}

// Failed does not imply that the old file is still there: at this step the rename is done, and
// only the flush of the folder is unconfirmed.
TEST_F(FailedWrite, AFailedFolderFlushIsReportedButTheNewFileIsInPlace) {
    store().setWriteFaultHook([](WriteStep step) { return step == WriteStep::SyncFolder ? WriteFault::Fail : WriteFault::None; });
    store().setInt("statusTrophy2", 1);
    EXPECT_EQ(storeLines(eng::LogPriority::Error).size(), 1u);
    EXPECT_EQ(store().writeLog().at(0).outcome, eng::WriteOutcome::Failed);
    EXPECT_EQ(entriesOnDisk(path()), (eng::StoreEntries{{"statusTrophy2", StoreValue::integer(1)}}));
}

TEST_F(FailedWrite, AnUnwritableFolderIsLoggedAndTheGameCarriesOn) {
    // A plain file where the folder should be: the folder can be neither made nor written.
    writeBytes(folder() + "/blocked", bytesOf("not a folder"));
    const std::string inside = folder() + "/blocked/UserDefault.store";
    store().setFilePath(inside);
    store().setString("dates0", "01-01-2024");
    // The second set must fail and be logged like the first, giving two errors, while memory keeps
    // the latest text.
    store().setString("dates0", "02-01-2024");
    EXPECT_EQ(store().getString("dates0", "-"), "02-01-2024");
    EXPECT_EQ(storeLines(eng::LogPriority::Error).size(), 2u);
    EXPECT_EQ(readBytes(folder() + "/blocked"), bytesOf("not a folder"));
}

}  // namespace
}  // namespace store_test
