/*
 * Gathers the state of the running game and the logs of its calls into one RapidJSON document and
 * writes it out as indented text. Each helper builds one part from the engine's global state or
 * from its arguments, and all of them allocate from the document's allocator, so their values live
 * no longer than the document. Nothing is cleaned up while the parts are built: odd numbers and
 * malformed text are dealt with in WellFormed, which sits between the document and the writer.
 * Members appear in the output in the order they are added.
 */
#include "dump.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>
#include <string_view>

#include "node_details.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/engine_time.h"
#include "platform/base/log.h"
#include "platform/jni/host_call_log.h"
#include "platform/label/utf8.h"
#include "platform/net/net_log.h"
#include "platform/scene/director.h"
#include "platform/store/key_value_store.h"
#include "platform/system/message_box.h"
#include "platform/system/url_opener.h"

namespace tovika {
namespace {

using rapidjson::Document;
using rapidjson::Value;
using Allocator = Document::AllocatorType;

// Copies the string into the allocator, so a temporary may be passed. The explicit length keeps
// text with a zero byte in it whole.
Value text(const std::string& s, Allocator& a) { return Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a); }

// Builds the object for one node and calls itself for each child, so the JSON nests as the scene
// does and the recursion is as deep as the tree. A leaf gets an empty "children" array rather than
// none.
Value nodeTree(const eng::Node& node, Allocator& a) {
    Value out(rapidjson::kObjectType);
    out.AddMember("type", text(node.kind(), a), a);
    addNodeDetails(node, out, a);
    if (!node.getName().empty()) out.AddMember("name", text(node.getName(), a), a);
    out.AddMember("tag", node.getTag(), a);
    out.AddMember("z", node.getLocalZOrder(), a);
    out.AddMember("visible", node.isVisible(), a);
    out.AddMember("opacity", node.getOpacity(), a);
    // The own content rectangle in window points: through the parent's world transform.
    out.AddMember("box", boxValue(inWindow(node, node.getBoundingBox()), a), a);
    Value children(rapidjson::kArrayType);
    for (const eng::Node* child : node.childrenInDrawOrder()) children.PushBack(nodeTree(*child, a), a);
    // AddMember moves the value and leaves null behind, so the array has to be filled before this
    // line. The same holds for every nested value in these helpers.
    out.AddMember("children", children, a);
    return out;
}

// Null unless a scene change is in progress. The kind follows from the fade time alone: 0.5 gives
// "fade", 0 gives "cut".
Value transition(Allocator& a) {
    const eng::Director& director = eng::Director::instance();
    if (!director.isChangingScene()) return Value(rapidjson::kNullType);
    Value out(rapidjson::kObjectType);
    const float duration = director.fadeDuration();
    out.AddMember("kind", text(duration > 0 ? "fade" : "cut", a), a);
    out.AddMember("duration", duration, a);
    out.AddMember("to", text(eng::Director::screenClassName(director.getIncomingScene()), a), a);
    return out;
}

// Takes figures that are already computed and adds what was timed and the frame budget, so a
// reader can judge the numbers without other sources.
Value frameFigures(const driver::FrameFigures& f, FrameWork measured, Allocator& a) {
    Value out(rapidjson::kObjectType);
    out.AddMember("measured", text(measured == FrameWork::Update ? "update" : "update and draw", a), a);
    out.AddMember("count", f.frames, a);
    out.AddMember("longest_ms", f.longestMs, a);
    // Without a frame there is no moment or screen to name, so both are null; the members stay,
    // which keeps the object's shape the same.
    if (f.frames == 0) {
        out.AddMember("longest_at", Value(rapidjson::kNullType), a);
        out.AddMember("longest_screen", Value(rapidjson::kNullType), a);
    } else {
        out.AddMember("longest_at", f.longestAt, a);
        out.AddMember("longest_screen", text(f.longestScreen, a), a);
    }
    out.AddMember("p99_ms", f.percentile99Ms, a);
    out.AddMember("budget_ms", driver::kFrameBudgetMs, a);
    out.AddMember("over_budget", f.overBudget, a);
    return out;
}

// Keeps the stored type visible in the JSON. A float is widened to double and shows its exact
// value: a stored 0.1 comes out as 0.10000000149011612.
Value storeValue(const eng::StoreValue& v, Allocator& a) {
    switch (v.type()) {
        case eng::StoreType::Flag: return Value(v.asFlag());
        case eng::StoreType::Integer: return Value(v.asInteger());
        case eng::StoreType::Float: return Value(static_cast<double>(v.asFloat()));
        case eng::StoreType::Text: return text(v.asText(), a);
    }
    // Reached only by a type outside the four cases. The switch has no default, so a compiler can
    // warn when a new type is left out.
    return Value(rapidjson::kNullType);
}

// The keys are data rather than literals, so they are copied into the allocator just like the
// values.
Value store(Allocator& a) {
    Value out(rapidjson::kObjectType);
    for (const auto& [key, value] : eng::KeyValueStore::shared().dump()) out.AddMember(text(key, a), storeValue(value, a), a);
    return out;
}

Value audio(Allocator& a) {
    Value out(rapidjson::kArrayType);
    for (const eng::AudioCall& call : eng::AudioEngine::callLog()) {
        Value entry(rapidjson::kObjectType);
        entry.AddMember("t", call.time, a);
        entry.AddMember("op", text(eng::audioOpName(call.op), a), a);
        entry.AddMember("name", text(call.path, a), a);
        entry.AddMember("loop", call.loop, a);
        // A call that got no valid id is shown as null, so the engine's marker value does not look
        // like a real id.
        if (call.id == eng::kInvalidAudioId) {
            entry.AddMember("id", Value(rapidjson::kNullType), a);
        } else {
            entry.AddMember("id", call.id, a);
        }
        out.PushBack(entry, a);
    }
    return out;
}

Value music(Allocator& a) {
    Value out(rapidjson::kObjectType);
    out.AddMember("name", text(eng::AudioEngine::musicPath(), a), a);
    out.AddMember("state", text(eng::musicStateName(eng::AudioEngine::musicState()), a), a);
    return out;
}

// Tries the kinds one after another; at most one matches, since a variant holds a single
// alternative. A value that is none of the four becomes null.
Value hostValue(const eng::HostValue& v, Allocator& a) {
    if (const auto* b = std::get_if<bool>(&v)) return Value(*b);
    if (const auto* i = std::get_if<int32_t>(&v)) return Value(*i);
    if (const auto* f = std::get_if<float>(&v)) return Value(static_cast<double>(*f));
    if (const auto* s = std::get_if<std::string>(&v)) return text(*s, a);
    return Value(rapidjson::kNullType);
}

Value host(Allocator& a) {
    Value out(rapidjson::kArrayType);
    const std::vector<eng::HostCallRecord> calls = eng::hostCallLog();
    for (const eng::HostCallRecord& call : calls) {
        Value entry(rapidjson::kObjectType);
        entry.AddMember("t", call.time, a);
        entry.AddMember("class", text(call.classPath, a), a);
        entry.AddMember("method", text(call.method, a), a);
        entry.AddMember("sig", text(call.signature, a), a);
        Value args(rapidjson::kArrayType);
        for (const eng::HostValue& arg : call.arguments) args.PushBack(hostValue(arg, a), a);
        entry.AddMember("args", args, a);
        // The result goes through the same conversion as the arguments, so a result of none of the
        // four kinds reads as null.
        entry.AddMember("result", hostValue(call.result, a), a);
        out.PushBack(entry, a);
    }
    return out;
}

const char* openingName(eng::UrlOpening result) {
    switch (result) {
        case eng::UrlOpening::Opened: return "opened";
        case eng::UrlOpening::Refused: return "refused";
        case eng::UrlOpening::LaunchFailed: return "launch failed";
    }
    // Only for a value outside the enum's cases; it keeps the return a valid C string.
    return "";
}

Value urls(Allocator& a) {
    Value out(rapidjson::kArrayType);
    for (const eng::UrlOpenRecord& record : eng::urlOpenLog()) {
        Value item(rapidjson::kObjectType);
        item.AddMember("url", text(record.url, a), a);
        item.AddMember("result", text(openingName(record.result), a), a);
        out.PushBack(item, a);
    }
    return out;
}

Value messageBoxes(Allocator& a) {
    Value out(rapidjson::kArrayType);
    for (const eng::MessageBoxRecord& record : eng::messageBoxLog()) {
        Value item(rapidjson::kObjectType);
        item.AddMember("message", text(record.message, a), a);
        item.AddMember("title", text(record.title, a), a);
        out.PushBack(item, a);
    }
    return out;
}

// The outcome is looked at only once the request has ended; until then it is "under way", whatever
// the field holds.
const char* outcomeName(const eng::NetLogEntry& entry) {
    if (!entry.ended) return "under way";
    return entry.outcome == eng::NetError::Success ? "ok" : eng::netErrorName(entry.outcome);
}

Value requests(Allocator& a) {
    Value out(rapidjson::kArrayType);
    for (const eng::NetLogEntry& entry : eng::NetLog::requests()) {
        Value item(rapidjson::kObjectType);
        item.AddMember("t", entry.engineTime, a);
        item.AddMember("method", text(entry.method, a), a);
        // The entry's masked address is what gets written; keep it so, as dumps may be passed
        // around.
        item.AddMember("url", text(entry.maskedUrl, a), a);
        item.AddMember("status", static_cast<int64_t>(entry.status), a);
        // A status line can arrive before the transfer fails (a body over the cap, cut short).
        item.AddMember("outcome", text(outcomeName(entry), a), a);
        out.PushBack(item, a);
    }
    return out;
}

// The lines are copied as they were captured. Malformed bytes in them are replaced only when the
// document is written.
Value logLines(Allocator& a) {
    Value out(rapidjson::kArrayType);
    for (const eng::LogLine& line : eng::capturedLog()) {
        Value item(rapidjson::kObjectType);
        item.AddMember("priority", text(eng::logPriorityName(line.priority), a), a);
        item.AddMember("tag", text(line.tag, a), a);
        item.AddMember("text", text(line.text, a), a);
        out.PushBack(item, a);
    }
    return out;
}

// Hands every value on to the writer, as JSON can hold it: a number that is
// not finite becomes null (the writer would stop part-way), and text that
// is not UTF-8 has its malformed bytes replaced.
template <typename Writer>
class WellFormed {
public:
    using Ch = char;
    // The methods below form RapidJSON's handler interface, through which Document::Accept reports
    // each value in order. Each returns the writer's answer, and a false stops the walk.
    explicit WellFormed(Writer& writer) : w_(writer) {}
    bool Null() { return w_.Null(); }
    bool Bool(bool b) { return w_.Bool(b); }
    bool Int(int i) { return w_.Int(i); }
    bool Uint(unsigned u) { return w_.Uint(u); }
    bool Int64(int64_t i) { return w_.Int64(i); }
    bool Uint64(uint64_t u) { return w_.Uint64(u); }
    bool Double(double d) { return std::isfinite(d) ? w_.Double(d) : w_.Null(); }
    bool RawNumber(const Ch* s, rapidjson::SizeType length, bool copy) { return w_.RawNumber(s, length, copy); }
    // The caller's copy flag is dropped, because the writer gets a cleaned copy and not the
    // caller's bytes.
    bool String(const Ch* s, rapidjson::SizeType length, bool) { return text(s, length, &Writer::String); }
    // Member names need the same treatment as values, since the store's keys become names.
    bool Key(const Ch* s, rapidjson::SizeType length, bool) { return text(s, length, &Writer::Key); }
    bool StartObject() { return w_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return w_.EndObject(members); }
    bool StartArray() { return w_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return w_.EndArray(elements); }

private:
    // The member pointer selects String or Key, so both share one cleaning step. Its full
    // signature also picks the right one among the writer's overloads.
    bool text(const Ch* s, rapidjson::SizeType length, bool (Writer::*write)(const Ch*, rapidjson::SizeType, bool)) {
        const std::string valid = eng::utf8::valid(std::string_view(s, length));
        // Replacing bytes can change the length, so the size is taken from the cleaned string.
        // That string dies on return, hence the true that asks for a copy.
        return (w_.*write)(valid.data(), static_cast<rapidjson::SizeType>(valid.size()), true);
    }
    // Only borrowed: the writer has to outlive this object.
    Writer& w_;
};

}  // namespace

// Takes the frame figures from the caller and reads everything else from the engine at the time of
// the call. A new part of the dump needs a helper that returns a Value and a line here.
eng::StatusOr<std::string> buildDump(const driver::FrameFigures& frames, FrameWork measured) {
    Document doc(rapidjson::kObjectType);
    Allocator& a = doc.GetAllocator();
    const eng::Director& director = eng::Director::instance();
    doc.AddMember("time", eng::EngineTime::now(), a);
    doc.AddMember("frame", eng::EngineTime::frame(), a);
    doc.AddMember("screen", text(eng::Director::screenClassName(director.getRunningScene()), a), a);
    doc.AddMember("transition", transition(a), a);
    doc.AddMember("frames", frameFigures(frames, measured, a), a);
    const eng::Scene* running = director.getRunningScene();
    // Without a running scene the member is null, so "nodes" is present in either case.
    doc.AddMember("nodes", running ? nodeTree(*running, a) : Value(rapidjson::kNullType), a);
    doc.AddMember("store", store(a), a);
    doc.AddMember("audio", audio(a), a);
    doc.AddMember("music", music(a), a);
    doc.AddMember("host", host(a), a);
    doc.AddMember("urls", urls(a), a);
    doc.AddMember("messageBoxes", messageBoxes(a), a);
    doc.AddMember("requests", requests(a), a);
    doc.AddMember("log", logLines(a), a);

    // The writer keeps a reference to the buffer and the wrapper one to the writer, so they are
    // declared in this order.
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    // One space for each level keeps deep node trees from growing wide.
    writer.SetIndent(' ', 1);
    WellFormed<rapidjson::PrettyWriter<rapidjson::StringBuffer>> wellFormed(writer);
    // False means that a handler refused a value and the buffer holds only part of the document,
    // so none of it is returned.
    if (!doc.Accept(wellFormed)) return eng::Status::refused("the JSON writer stopped part-way");
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace tovika
