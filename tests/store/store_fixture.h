#pragma once
// A fresh temporary folder per test with the shared store pointed at it, and
// small helpers to look at the files and the store's log lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/store/key_value_store.h"

namespace eng {
// Readable values in test failures.
inline void PrintTo(const StoreValue& value, std::ostream* out) {
    *out << storeTypeName(value.type()) << " " << ::testing::PrintToString(value.textForm());
}
}  // namespace eng

namespace store_test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }

    // Store lines (tag "store") of one priority logged since SetUp.
    static std::vector<std::string> storeLines(eng::LogPriority priority);

private:
    std::string folder_;
    std::string path_;
};

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool exists(const std::string& path);
// Files left in the store's folder other than the store and the kept-aside copies.
std::vector<std::string> leftoversBeside(const std::string& storePath);

// Writes through the typed setter that matches the value.
void setTyped(eng::KeyValueStore& store, const std::string& key, const eng::StoreValue& value);

// What a second process would find in the file right now.
eng::StoreEntries entriesOnDisk(const std::string& path);

}  // namespace store_test
