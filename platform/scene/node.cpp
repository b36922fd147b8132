/*
 * Keeps a tree in which a parent holds owning pointers to its children and a child a plain pointer
 * back. Children come in through insertChild() and leave through detachChild(), which keep
 * parent_, the running state and the cached draw order in step. Transforms and displayed looks are
 * worked out on demand by walking up parent_. Actions and callbacks live in the Scheduler under
 * the node's address, so the destructor has to withdraw them.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/action.h"
#include "platform/scene/canvas.h"
#include "platform/scene/event_listener.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"

namespace eng {
namespace {

// One counter serves all nodes, so no two arrivals are equal and nodes at the same z have a
// definite order.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Ptr<Node> Node::create() { return make<Node>(); }

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    Scheduler::instance().forgetNode(this);
    // A listener still held elsewhere (a claimed touch, say) no longer has a node to answer for.
    for (auto& listener : listeners_) listener->node_ = nullptr;
    // A child held by another Ptr outlives this node and becomes a root.
    for (auto& child : children_) child->parent_ = nullptr;
}

void Node::drawSubtree(Canvas& canvas) const { canvas.drawNodeAndChildren(*this); }

bool Node::isEffectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Recurses upwards while the parent passes its opacity on. Own opacity 200 under a displayed 128
// gives 200 * 128 / 255 = 100, rounded down.
uint8_t Node::getDisplayedOpacity() const {
    if (parent_ && parent_->passesOpacityTo(*this)) {
        return static_cast<uint8_t>(static_cast<unsigned>(opacity_) * parent_->getDisplayedOpacity() / 255u);
    }
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->passesColorTo(*this)) {
        const Color3B p = parent_->getDisplayedColor();
        return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
                static_cast<uint8_t>(color_.b * p.b / 255)};
    }
    return color_;
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // Setting the same z again still moves the node to the end of its z group.
    arrival_ = nextArrival();
    if (parent_) parent_->drawOrderStale_ = true;
}

void Node::addChild(const Ptr<Node>& child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(const Ptr<Node>& child, int z) { insertChild(child, z); }

void Node::addChild(const Ptr<Node>& child, int z, int tag) {
    if (!child) return;
    child->tag_ = tag;
    insertChild(child, z);
}

void Node::addChild(const Ptr<Node>& child, int z, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, z);
}

void Node::insertChild(Node* child, int z) {
    if (!child || child->parent_) return;
    // An ancestor (or the node itself) as a child would close a loop in the tree.
    for (const Node* n = this; n; n = n->parent_)
        if (n == child) return;
    child->localZ_ = z;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    children_.emplace_back(child);
    drawOrderStale_ = true;
    // Comes last, so that an onEnter() override finds the child linked and listed.
    if (running_) child->onEnter();
}

// The child exits and is cleaned up while still linked, so its overrides can reach the parent.
// With Cleanup::No its actions and callbacks stay in the scheduler, which skips them until the
// node runs again.
void Node::detachChild(size_t index, Cleanup cleanup) {
    Ptr<Node> child = children_[index];  // keep it alive until it has left
    if (child->running_) child->onExit();
    if (cleanup == Cleanup::Yes) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    drawOrderStale_ = true;
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// The parent may hold the last Ptr, so this node can be gone when the call returns.
void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Returns the cache itself, which a later call refills after a change. Children with (z, arrival)
// of (0, 5), (-1, 7) and (0, 3) come out as (-1, 7), (0, 3), (0, 5).
const std::vector<Node*>& Node::childrenInDrawOrder() const {
    if (!drawOrderStale_) return drawOrder_;
    drawOrder_.clear();
    drawOrder_.reserve(children_.size());
    for (const auto& c : children_) drawOrder_.push_back(c.get());
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    drawOrderStale_ = false;
    return drawOrder_;
}

AffineTransform Node::nodeToParentTransform() const {
    // Rotations about x and y are drawn orthographically: they shorten the
    // axes by their cosines; z is the clockwise 2D turn.
    const float rz = -rotationZ_ * kDegToRad;
    // A turn about x shortens the y axis and one about y the x axis, so the cosines are used
    // crosswise below. At rotationY_ = 60 the width is halved; past 90 the cosine is negative and
    // mirrors it.
    const float cx = std::cos(rotationX_ * kDegToRad);
    const float cy = std::cos(rotationY_ * kDegToRad);
    const float cosZ = std::cos(rz), sinZ = std::sin(rz);
    const float tanX = std::tan(skewX_ * kDegToRad), tanY = std::tan(skewY_ * kDegToRad);

    // M = T(position) · R · K(skew) · S(scale) · T(-anchor in points)
    const AffineTransform scale{scaleX_ * cy, 0, 0, scaleY_ * cx, 0, 0};
    const AffineTransform skew{1, tanY, tanX, 1, 0, 0};
    const AffineTransform rotate{cosZ, sinZ, -sinZ, cosZ, 0, 0};
    // The anchor is a fraction of the size: (0.5, 0.5) of 100 x 50 gives (50, 25), the point that
    // lands on position_ and about which the node turns and scales.
    const Vec2 anchorPoints = ignoreAnchor_ ? Vec2{} : Vec2{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const AffineTransform toAnchor{1, 0, 0, 1, -anchorPoints.x, -anchorPoints.y};
    const AffineTransform translate{1, 0, 0, 1, position_.x, position_.y};
    return translate.concat(rotate.concat(skew.concat(scale.concat(toAnchor))));
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor goes on the left, so the node's own transform applies first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::runAction(const Ptr<Action>& action) {
    Scheduler::instance().addAction(action, this);
    return action;
}

Action* Node::runAction(const Ptr<Action>& action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

// Stops the action on whichever node it runs; this node is not checked.
void Node::stopAction(Action* action) { Scheduler::instance().stopAction(action); }
void Node::stopActionByTag(int tag) { Scheduler::instance().stopActionsByTag(this, tag); }
void Node::stopAllActions() { Scheduler::instance().stopAllActions(this); }
Action* Node::getActionByTag(int tag) const { return Scheduler::instance().actionByTag(this, tag); }
size_t Node::getNumberOfRunningActions() const { return Scheduler::instance().runningActionCount(this); }

void Node::addEventListener(const Ptr<EventListener>& listener) {
    if (!listener || listener->node_) return;
    listener->node_ = this;
    listeners_.push_back(listener);
}

void Node::removeEventListener(const EventListener* listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->get() != listener) continue;
        (*it)->node_ = nullptr;
        // May free the listener, so node_ is cleared beforehand.
        listeners_.erase(it);
        return;
    }
}

void Node::schedule(const Callback& callback, const std::string& key, float interval) {
    Scheduler::instance().schedule(this, key, callback, interval);
}

// No repeats, so the entry goes after its first call. A delay of zero or less calls on the entry's
// first tick.
void Node::scheduleOnce(const Callback& callback, const std::string& key, float delay) {
    Scheduler::instance().schedule(this, key, callback, 0.0f, 0, delay <= 0.0f ? 0.0f : delay);
}

void Node::unschedule(const std::string& key) { Scheduler::instance().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return Scheduler::instance().isScheduled(this, key); }

// Shares its keys with schedule(), so a callback named "update" there is the same entry. The
// captured this stays valid because the destructor withdraws the entry.
void Node::scheduleUpdate() {
    schedule([this](float dt) { update(dt); }, "update", 0.0f);
}

void Node::unscheduleUpdate() { unschedule("update"); }
void Node::unscheduleAllCallbacks() { Scheduler::instance().unscheduleAll(this); }

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& c : children_) c->cleanup();
}

void Node::pauseSubtree() {
    paused_ = true;
    for (auto& c : children_) c->pauseSubtree();
}

// Also resumes nodes that were paused on their own before.
void Node::resumeSubtree() {
    paused_ = false;
    for (auto& c : children_) c->resumeSubtree();
}

void Node::onEnter() {
    // Set first, so that a child added during the loop enters through insertChild(), as the copy
    // lacks it. A sibling taken out and put back has entered that way too, and the running_ test
    // skips it.
    running_ = true;
    const auto copy = children_;  // an entering child may change its siblings
    for (auto& c : copy)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    const auto copy = children_;
    for (auto& c : copy)
        if (c->running_) c->onExit();
    // Cleared last, so children leave while their parent still counts as running.
    running_ = false;
}

// Null when the topmost node is not a Scene.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

}  // namespace eng
