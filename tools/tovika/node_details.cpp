/*
 * Writes the fields that only certain kinds of node have into a JSON object the caller supplies.
 * addNodeDetails finds the kind by dynamic_cast and leaves nested values, such as a skeleton's
 * tracks or a web view's history, to the helpers. All strings are copied into the caller's
 * allocator, so the result does not depend on the nodes, but it must not outlive the document that
 * owns the allocator.
 */
#include "node_details.h"

#include <string>

#include "platform/label/label.h"
#include "platform/label/utf8.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/clipping_node.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/progress_timer.h"
#include "platform/sprite/sprite.h"
#include "platform/web/web_view.h"

namespace tovika {
namespace {

using rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

// The skeletons of the game use a handful of tracks.
constexpr int kTracksShown = 16;

// The allocator makes rapidjson copy the characters, which is needed because many callers pass
// temporaries. The explicit length keeps text with a zero byte whole.
Value text(const std::string& s, Allocator& a) { return Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a); }

Value entry(const eng::TrackEntry& e, Allocator& a) {
    Value out(rapidjson::kObjectType);
    out.AddMember("name", text(e.getAnimationName(), a), a);
    out.AddMember("loop", e.getLoop(), a);
    out.AddMember("time", static_cast<double>(e.getTrackTime()), a);
    return out;
}

Value animations(const eng::SkeletonAnimation& skeleton, Allocator& a) {
    Value tracks(rapidjson::kArrayType);
    // Tracks from 16 up are not shown, and tracks with nothing playing or queued are skipped. The
    // position in the array is therefore not the track number: with tracks 0 and 3 in use there
    // are two items, whose "track" fields say 0 and 3.
    for (int track = 0; track < kTracksShown; ++track) {
        const eng::TrackEntry* current = skeleton.getCurrent(track);
        const std::vector<eng::TrackEntry*> queued = skeleton.getQueue(track);
        if (!current && queued.empty()) continue;
        Value item(rapidjson::kObjectType);
        item.AddMember("track", track, a);
        // Null when entries wait on the track but none is current, so the field is there for each
        // item.
        item.AddMember("current", current ? entry(*current, a) : Value(rapidjson::kNullType), a);
        Value queue(rapidjson::kArrayType);
        for (const eng::TrackEntry* q : queued) queue.PushBack(entry(*q, a), a);
        // AddMember moves its value and leaves the source null, so the queue has to be filled
        // before this.
        item.AddMember("queue", queue, a);
        tracks.PushBack(item, a);
    }
    return tracks;
}

Value webView(const eng::WebView& view, Allocator& a) {
    Value out(rapidjson::kObjectType);
    out.AddMember("url", text(view.getURL(), a), a);
    out.AddMember("scalesPageToFit", view.scalesPageToFit(), a);
    out.AddMember("canGoBack", view.canGoBack(), a);
    out.AddMember("removed", view.isRemoved(), a);
    Value history(rapidjson::kArrayType);
    for (const std::string& page : view.history()) history.PushBack(text(page, a), a);
    out.AddMember("history", history, a);
    Value loads(rapidjson::kArrayType);
    for (const eng::WebView::LoadRecord& load : view.loads()) {
        Value item(rapidjson::kObjectType);
        item.AddMember("url", text(load.url, a), a);
        item.AddMember("navigation", text(eng::WebView::navigationName(load.navigation), a), a);
        item.AddMember("outcome", text(eng::WebView::outcomeName(load.outcome), a), a);
        loads.PushBack(item, a);
    }
    out.AddMember("loads", loads, a);
    return out;
}

}  // namespace

// Size, not the far corner: a box from (10, 20) to (40, 60) becomes [10, 20, 30, 40].
Value boxValue(const eng::Rect& r, Allocator& a) {
    Value out(rapidjson::kArrayType);
    out.PushBack(r.minX(), a).PushBack(r.minY(), a).PushBack(r.size.width, a).PushBack(r.size.height, a);
    return out;
}

// The parent's transform is used, not the node's own, because the rectangle is already in parent
// space; the node's transform would count its position twice. A node without a parent gets the
// rectangle back unchanged.
eng::Rect inWindow(const eng::Node& node, const eng::Rect& inParent) {
    const eng::Node* parent = node.getParent();
    return parent ? parent->nodeToWorldTransform().applyToRect(inParent) : inParent;
}

// The first match wins and the rest are not tried, so a new kind that derives from one in this
// chain must be tested above it. A node of no listed kind adds nothing.
void addNodeDetails(const eng::Node& node, Value& out, Allocator& a) {
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) {
        out.AddMember("picture", text(sprite->getPictureName(), a), a);
        // Written only when true; a missing field means the sprite is no placeholder.
        if (sprite->isPlaceholder()) out.AddMember("placeholder", true, a);
    } else if (const auto* label = dynamic_cast<const eng::Label*>(&node)) {
        out.AddMember("text", text(label->getString(), a), a);
        out.AddMember("font", text(label->getFontFile(), a), a);
    } else if (const auto* letter = dynamic_cast<const eng::LabelLetter*>(&node)) {
        // A letter holds a code point, which is turned into UTF-8 to give the same "text" field as
        // a whole label.
        out.AddMember("text", text(eng::utf8::encode(letter->codepoint()), a), a);
    } else if (const auto* skeleton = dynamic_cast<const eng::SkeletonAnimation*>(&node)) {
        out.AddMember("skeleton", text(skeleton->getJsonFile(), a), a);
        out.AddMember("animations", animations(*skeleton, a), a);
        // Hit tests use the header bounds ("box"); this is what the pose draws.
        out.AddMember("posedBox", boxValue(inWindow(node, skeleton->getPosedBounds()), a), a);
    } else if (const auto* timer = dynamic_cast<const eng::ProgressTimer*>(&node)) {
        // The timer may have no sprite; the picture is then an empty string and the field stays.
        const eng::Sprite* bar = timer->getSprite();
        out.AddMember("picture", text(bar ? bar->getPictureName() : std::string(), a), a);
        out.AddMember("percentage", static_cast<double>(timer->getPercentage()), a);
    } else if (const auto* clip = dynamic_cast<const eng::ClippingNode*>(&node)) {
        out.AddMember("inverted", clip->isInverted(), a);
    } else if (const auto* particles = dynamic_cast<const eng::ParticleSystem*>(&node)) {
        out.AddMember("particles", particles->getParticleCount(), a);
    } else if (const auto* view = dynamic_cast<const eng::WebView*>(&node)) {
        out.AddMember("web", webView(*view, a), a);
    }
}

}  // namespace tovika
