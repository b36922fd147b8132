#pragma once
// Writes the generated files into the asset tree without ever replacing a
// file that someone else put there.
//
// A record beside the tree remembers, for every file this tool wrote, its
// size and modification time. A file is ours only while it still matches
// its record: a file that is not in the record, or that changed since it was
// written, belongs to someone else and is left alone. Files in the override
// folder are copied into the tree in place of the generated ones.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

class OutputTree {
public:
    OutputTree(std::filesystem::path root, std::filesystem::path overrideRoot);

    // Reads the record and lists the override folder; false with a reason
    // when the tree cannot be used.
    bool open(std::string& error);

    // Places one generated file (path relative to the tree).
    void put(const std::string& path, const std::vector<uint8_t>& bytes);

    // Copies the override folder in, removes generated files that are no
    // longer produced, and writes the record.
    bool finish(std::string& error);

    struct Counts {
        int written = 0, unchanged = 0, kept = 0, copied = 0, removed = 0;
    };
    const Counts& counts() const { return counts_; }
    const std::vector<std::string>& keptPaths() const { return keptPaths_; }

    static constexpr const char* kRecordName = ".assetgen-record.json";

private:
    struct Entry {
        int64_t size = -1;
        int64_t mtime = 0;
        bool fromOverride = false;
    };

    bool isOurs(const std::string& path) const;
    bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, bool fromOverride);
    void failure(const std::string& message);

    std::filesystem::path root_;
    std::filesystem::path overrideRoot_;
    std::map<std::string, Entry> previous_;
    std::map<std::string, Entry> current_;
    std::set<std::string> overridden_;
    std::set<std::string> produced_;
    std::vector<std::string> keptPaths_;
    std::string firstError_;
    Counts counts_;
};

}  // namespace assetgen
