#include "output_tree.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <fstream>
#include <sstream>

namespace assetgen {
namespace fs = std::filesystem;
namespace {

struct Stamp {
    int64_t size = -1;
    int64_t mtime = 0;
};

Stamp stampOf(const fs::path& path) {
    std::error_code ec;
    Stamp s;
    if (!fs::is_regular_file(path, ec)) return s;
    const auto size = fs::file_size(path, ec);
    if (ec) return s;
    const auto time = fs::last_write_time(path, ec);
    if (ec) return s;
    s.size = static_cast<int64_t>(size);
    s.mtime = static_cast<int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
    return s;
}

bool readAll(const fs::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

OutputTree::OutputTree(fs::path root, fs::path overrideRoot)
    : root_(std::move(root)), overrideRoot_(std::move(overrideRoot)) {}

bool OutputTree::open(std::string& error) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec || !fs::is_directory(root_)) {
        error = "cannot create the asset folder " + root_.string();
        return false;
    }
    std::ifstream in(root_ / kRecordName, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(text.str().c_str());
        // A damaged record only means nothing counts as ours: safe.
        if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("files") && doc["files"].IsObject()) {
            for (const auto& f : doc["files"].GetObject()) {
                const auto& v = f.value;
                if (!v.IsObject() || !v.HasMember("size") || !v["size"].IsInt64() || !v.HasMember("mtime") ||
                    !v["mtime"].IsInt64())
                    continue;
                Entry e;
                e.size = v["size"].GetInt64();
                e.mtime = v["mtime"].GetInt64();
                e.fromOverride = v.HasMember("override") && v["override"].IsBool() && v["override"].GetBool();
                previous_[f.name.GetString()] = e;
            }
        }
    }
    if (fs::is_directory(overrideRoot_, ec)) {
        for (auto it = fs::recursive_directory_iterator(overrideRoot_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string rel = fs::relative(it->path(), overrideRoot_, ec).generic_string();
            if (!ec && !rel.empty()) overridden_.insert(rel);
        }
        if (ec) {
            error = "cannot list the override folder " + overrideRoot_.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

bool OutputTree::isOurs(const std::string& path) const {
    const auto it = previous_.find(path);
    if (it == previous_.end()) return false;
    const Stamp now = stampOf(root_ / path);
    return now.size == it->second.size && now.mtime == it->second.mtime;
}

void OutputTree::failure(const std::string& message) {
    if (firstError_.empty()) firstError_ = message;
}

bool OutputTree::writeFile(const std::string& path, const std::vector<uint8_t>& bytes, bool fromOverride) {
    const fs::path target = root_ / path;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path temporary = target.string() + ".assetgen-tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            failure("cannot write " + target.string());
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        failure("cannot move " + temporary.string() + " into place: " + ec.message());
        fs::remove(temporary, ec);
        return false;
    }
    const Stamp s = stampOf(target);
    current_[path] = Entry{s.size, s.mtime, fromOverride};
    return true;
}

void OutputTree::put(const std::string& path, const std::vector<uint8_t>& bytes) {
    produced_.insert(path);
    if (overridden_.count(path)) return;  // the override folder supplies it
    const fs::path target = root_ / path;
    std::error_code ec;
    if (!fs::exists(target, ec)) {
        if (writeFile(path, bytes, false)) ++counts_.written;
        return;
    }
    if (!isOurs(path)) {
        keptPaths_.push_back(path);
        ++counts_.kept;
        return;
    }
    std::vector<uint8_t> existing;
    if (readAll(target, existing) && existing == bytes && !previous_[path].fromOverride) {
        current_[path] = previous_[path];  // same bytes: keep the time stamp, so caches stay warm
        ++counts_.unchanged;
        return;
    }
    if (writeFile(path, bytes, false)) ++counts_.written;
}

bool OutputTree::finish(std::string& error) {
    std::error_code ec;
    for (const std::string& path : overridden_) {
        const fs::path target = root_ / path;
        if (fs::exists(target, ec) && !isOurs(path)) {
            keptPaths_.push_back(path);
            ++counts_.kept;
            continue;
        }
        std::vector<uint8_t> bytes, existing;
        if (!readAll(overrideRoot_ / path, bytes)) {
            failure("cannot read the override " + (overrideRoot_ / path).string());
            continue;
        }
        if (fs::exists(target, ec) && previous_[path].fromOverride && readAll(target, existing) && existing == bytes) {
            current_[path] = previous_[path];
            continue;
        }
        if (writeFile(path, bytes, true)) ++counts_.copied;
    }

    // Generated files no longer produced go, unless someone changed them.
    for (const auto& [path, entry] : previous_) {
        if (produced_.count(path) || overridden_.count(path) || current_.count(path)) continue;
        if (isOurs(path) && fs::remove(root_ / path, ec)) ++counts_.removed;
    }

    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetIndent(' ', 1);
    w.StartObject();
    w.Key("about");
    w.String("Files this tree's generator wrote, with the size and time it left them; any other file is not its own.");
    w.Key("files");
    w.StartObject();
    for (const auto& [path, entry] : current_) {
        w.Key(path.c_str(), static_cast<rapidjson::SizeType>(path.size()));
        w.StartObject();
        w.Key("size");
        w.Int64(entry.size);
        w.Key("mtime");
        w.Int64(entry.mtime);
        if (entry.fromOverride) {
            w.Key("override");
            w.Bool(true);
        }
        w.EndObject();
    }
    w.EndObject();
    w.EndObject();
    const std::string text = std::string(buffer.GetString(), buffer.GetSize()) + "\n";
    {
        std::ofstream out(root_ / (std::string(kRecordName) + ".tmp"), std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) failure("cannot write the record in " + root_.string());
    }
    fs::rename(root_ / (std::string(kRecordName) + ".tmp"), root_ / kRecordName, ec);
    if (ec) failure("cannot move the record into place: " + ec.message());

    error = firstError_;
    return firstError_.empty();
}

}  // namespace assetgen
