/*
 * Gives each test its own temporary folder and points the process-wide store at a file in it, then
 * undoes both afterwards. The free functions look at the disk without going through the shared
 * store, so tests can compare what it claims with what is really there.
 */
#include "store_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace store_test {

void StoreFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovika-store-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in this buffer, so the pattern names a folder
    // only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/UserDefault.store";
    eng::setLogEcho(eng::LogEcho::Silent);
    eng::ProcessState::restart();
    // The store outlives each test, so a hook left by an earlier one must not fire here.
    store().setWriteFaultHook(nullptr);
    store().setFilePath(path_);
}

// The store is pointed elsewhere before its folder goes. The error_code form keeps a failed
// cleanup from throwing.
void StoreFixture::TearDown() {
    store().setWriteFaultHook(nullptr);
    store().setFilePath("");
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::vector<std::string> StoreFixture::storeLines(eng::LogPriority priority) {
    std::vector<std::string> lines;
    for (const eng::LogLine& line : eng::capturedLog()) {
        if (line.tag == "store" && line.priority == priority) lines.push_back(line.text);
    }
    return lines;
}

// A missing file gives an empty vector, just as an empty file does; use exists() to tell them
// apart.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool exists(const std::string& path) {
    std::error_code ec;
    // Does not follow links, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::vector<std::string> leftoversBeside(const std::string& storePath) {
    const std::filesystem::path store(storePath);
    const std::string kept = store.filename().string() + ".bad";
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(store.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: UserDefault.store.bad.1 is skipped,
        // UserDefault.store.tmp is reported.
        if (name != store.filename().string() && name.rfind(kept, 0) != 0) out.push_back(name);
    }
    return out;
}

void setTyped(eng::KeyValueStore& store, const std::string& key, const eng::StoreValue& value) {
    switch (value.type()) {
        case eng::StoreType::Flag: store.setBool(key, value.asFlag()); return;
        case eng::StoreType::Integer: store.setInt(key, value.asInteger()); return;
        case eng::StoreType::Float: store.setFloat(key, value.asFloat()); return;
        case eng::StoreType::Text: store.setString(key, value.asText()); return;
    }
}

// A new store has nothing in memory, so its entries can come only from the file. It loads like any
// other store, so a damaged file would be moved aside by this call too.
eng::StoreEntries entriesOnDisk(const std::string& path) {
    eng::KeyValueStore other;
    other.setFilePath(path);
    return other.dump();
}

}  // namespace store_test
