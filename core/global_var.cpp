/*
 * Keeps the language in step with the key-value store and supplies the geometry, cleanup and
 * random helpers the screens use. The placement helpers rewrite a node's position from the content
 * size of the node or its parent, so each should be applied once per placement. Apart from the
 * language calls and getRandom, the functions check their pointers and do nothing on null.
 */
#include "core/global_var.h"

#include "core/game_tables.h"
#include "platform/base/process_state.h"
#include "platform/base/random.h"
#include "platform/scene/node.h"
#include "platform/store/key_value_store.h"

eng::Size GlobalVar::winSize;
eng::Vec2 GlobalVar::relativeSize;
int GlobalVar::language = 0;

namespace {
// The constant exists only so that the registration runs during static initialisation. The
// callback repeats the starting values above, so a new static needs a line in it as well.
[[maybe_unused]] const bool kRestarts = eng::ProcessState::onRestart("GlobalVar", [] {
    GlobalVar::winSize = {};
    GlobalVar::relativeSize = {};
    GlobalVar::language = 0;
});
}  // namespace

int GlobalVar::getLanguage() {
    // Every call reads the store again and refreshes the cache; a direct read of language before
    // that may still give 0.
    language = eng::KeyValueStore::shared().getInt(game::keys::kUserLanguage, 0);
    return language;
}

void GlobalVar::setLanguage(int value) {
    language = value;
    eng::KeyValueStore::shared().setInt(game::keys::kUserLanguage, value);
}

void GlobalVar::setAnchor(eng::Node* node, eng::Vec2 anchor) {
    if (!node) return;
    const eng::Size size = node->getContentSize();
    const eng::Vec2 old = node->getAnchorPoint();
    // Shifts the position by the anchor's change so that the picture stays put: a 100 by 40 node
    // going from anchor (0.5, 0.5) to (0, 0) moves by (-50, -20). The size is the unscaled one, so
    // this holds for a node at scale 1 without rotation.
    node->setPosition(node->getPosition() +
                      eng::Vec2{size.width * (anchor.x - old.x), size.height * (anchor.y - old.y)});
    node->setAnchorPoint(anchor);
}

void GlobalVar::addChildFromParent(eng::Node* child, eng::Node* parent, bool centred) {
    if (!child || !parent) return;
    const eng::Size size = parent->getContentSize();
    const eng::Vec2 half{size.width / 2, size.height / 2};
    const eng::Vec2 p = child->getPosition();
    // Centred, the child's position is an offset from the parent's middle. Otherwise it is in the
    // space the parent stands in: with a 200 by 100 parent at (300, 400), a child at (310, 420)
    // lands at (110, 70).
    child->setPosition(centred ? p + half : p - parent->getPosition() + half);
    parent->addChild(child);
}

void GlobalVar::addChildFromParent(eng::Node* child, eng::Node* parent, int z) {
    addChildFromParent(child, parent, true);
    if (child && parent) child->setLocalZOrder(z);
}

void GlobalVar::addChildFromParent(eng::Node* child, eng::Node* parent, float dx, float dy) {
    if (!child || !parent) return;
    const eng::Size size = parent->getContentSize();
    child->setPosition(child->getPosition() + eng::Vec2{size.width / 2 + dx, size.height / 2 + dy});
    parent->addChild(child);
}

eng::Rect GlobalVar::cloneBoundingBoxWithScale(eng::Node* node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0, 0);
}

eng::Rect GlobalVar::cloneBoundingBoxWithScale(eng::Node* node, float sx, float sy, float dx, float dy) {
    if (!node) return {};
    const eng::Size size = node->getContentSize();
    const float w = size.width * sx, h = size.height * sy;
    // The position is taken as the middle, which suits a centre anchor; the node's own scale is
    // not used. A 100 by 50 node at (200, 100) with factor 0.5 gives origin (175, 87.5) and size
    // 50 by 25.
    const eng::Vec2 centre = node->getPosition() + eng::Vec2{dx, dy};
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

void GlobalVar::layerCleanup(eng::Node* layer) {
    if (!layer) return;
    layer->stopAllActions();
    layer->unscheduleAllCallbacks();
    // Only direct children are stopped, not their own children, and all stay attached.
    for (const auto& child : layer->getChildren()) {
        child->stopAllActions();
        child->unscheduleAllCallbacks();
    }
}

void GlobalVar::shuffle(int* values, int count) {
    if (!values || count < 2) return;
    for (int i = 0; i < count - 1; ++i) {
        const int r = eng::Random::draw31();
        // Maps a 31-bit draw onto the count - i places still open. With 3 open the divisor is
        // 715827883, so the largest draw, 2147483647, gives 2; without the + 1 it would give 3 and
        // run past the end. The loop stops with 2 open, which also keeps the + 1 from overflowing.
        const int j = i + r / (2147483647 / (count - i) + 1);
        std::swap(values[i], values[j]);
    }
}

int GlobalVar::getRandom(int low, int high) { return eng::Random::intIn(low, high); }
