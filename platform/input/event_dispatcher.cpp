#include "platform/input/event_dispatcher.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/scene/node.h"

namespace eng {
EventDispatcher& EventDispatcher::instance() {
    static EventDispatcher* d = new EventDispatcher();
    return *d;
}

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node) node->addEventListener(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (listener && listener->getNode()) listener->getNode()->removeEventListener(listener);
}

void EventDispatcher::queueTouch(TouchPhase phase, int pointerId, Vec2 location) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({true, phase, KeyPhase::Pressed, pointerId, location});
}

void EventDispatcher::queueKey(KeyPhase phase, int keyCode) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({false, TouchPhase::Began, phase, keyCode, {}});
}

bool EventDispatcher::canReceive(const EventListener* listener) {
    return listener->isRegistered() && listener->isEnabled() && listener->getNode()->isActive();
}

void EventDispatcher::collect(Node* node, std::vector<Node*>& frontToBack) const {
    const std::vector<Node*> drawn = node->childrenInDrawOrder();
    // Reverse drawing order: children above the node, the node, children below.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if ((*it)->getLocalZOrder() >= 0) collect(*it, frontToBack);
    frontToBack.push_back(node);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if ((*it)->getLocalZOrder() < 0) collect(*it, frontToBack);
}

template <typename T>
std::vector<Ptr<T>> EventDispatcher::listenersInPriorityOrder(Node* root) const {
    std::vector<Ptr<T>> out;
    if (!root) return out;
    std::vector<Node*> order;
    collect(root, order);
    for (Node* n : order)
        for (const auto& l : n->getEventListeners())
            if (auto* typed = dynamic_cast<T*>(l.get())) out.emplace_back(typed);
    return out;
}

void EventDispatcher::deliverQueued(Node* root, Delivery delivery) {
    std::vector<QueuedInput> inputs;
    {
        std::lock_guard lock(queueMutex_);
        inputs.swap(queue_);
    }
    if (delivery == Delivery::Blocked) claimed_.clear();
    for (const QueuedInput& input : inputs) {
        if (!input.isTouch) {
            if (delivery == Delivery::Normal) deliverKey(root, input);
            continue;
        }
        if (delivery == Delivery::Blocked) {
            // Follow the pointer so that it stays ignored until it ends.
            if (input.touchPhase == TouchPhase::Began && !activePointer_) activePointer_ = input.pointerOrKey;
            if ((input.touchPhase == TouchPhase::Ended || input.touchPhase == TouchPhase::Cancelled) &&
                activePointer_ == input.pointerOrKey)
                activePointer_.reset();
            log_.push({input.touchPhase, input.location, nullptr});
            continue;
        }
        deliverTouch(root, input);
    }
}

void EventDispatcher::deliverTouch(Node* root, const QueuedInput& input) {
    Event event;
    if (input.touchPhase == TouchPhase::Began) {
        if (activePointer_) return;  // one pointer at a time
        activePointer_ = input.pointerOrKey;
        touch_.id_ = input.pointerOrKey;
        touch_.location_ = touch_.previous_ = touch_.start_ = input.location;
        claimed_.clear();
        for (const auto& l : listenersInPriorityOrder<TouchListener>(root)) {
            if (!canReceive(l.get()) || !l->onTouchBegan) continue;
            if (!l->onTouchBegan(&touch_, &event)) continue;
            claimed_.push_back(l);
            if (l->isSwallowTouches()) break;
        }
        log_.push({input.touchPhase, input.location, claimed_.empty() ? nullptr : claimed_.front()->getNode()});
        return;
    }
    if (activePointer_ != input.pointerOrKey) return;
    touch_.previous_ = touch_.location_;
    touch_.location_ = input.location;
    const auto claimers = claimed_;
    log_.push({input.touchPhase, input.location, claimers.empty() ? nullptr : claimers.front()->getNode()});
    const bool ends = input.touchPhase != TouchPhase::Moved;
    if (ends) {
        activePointer_.reset();
        claimed_.clear();
    }
    for (const auto& l : claimers) {
        if (!canReceive(l.get())) continue;
        switch (input.touchPhase) {
            case TouchPhase::Moved:
                if (l->onTouchMoved) l->onTouchMoved(&touch_, &event);
                break;
            case TouchPhase::Ended:
                if (l->onTouchEnded) l->onTouchEnded(&touch_, &event);
                break;
            case TouchPhase::Cancelled:
                if (l->onTouchCancelled) {
                    l->onTouchCancelled(&touch_, &event);
                } else if (l->onTouchEnded) {
                    l->onTouchEnded(&touch_, &event);
                }
                break;
            case TouchPhase::Began:
                break;
        }
    }
}

void EventDispatcher::deliverKey(Node* root, const QueuedInput& input) {
    Event event{Event::Kind::Keyboard};
    for (const auto& l : listenersInPriorityOrder<KeyboardListener>(root)) {
        if (!canReceive(l.get())) continue;
        if (input.keyPhase == KeyPhase::Pressed) {
            if (l->onKeyPressed) l->onKeyPressed(input.pointerOrKey, &event);
        } else if (l->onKeyReleased) {
            l->onKeyReleased(input.pointerOrKey, &event);
        }
    }
}

std::vector<EventDispatcher::TouchRecord> EventDispatcher::touchLog() const { return log_.snapshot(); }
void EventDispatcher::clearTouchLog() { log_.clear(); }

void EventDispatcher::reset() {
    {
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }
    activePointer_.reset();
    claimed_.clear();
    log_.clear();
}

namespace {
// The director hands over each frame's input at the start of the frame.
[[maybe_unused]] const bool kDelivers = [] {
    Director::instance().setInputDelivery(
        [](Node* root, Director::InputDelivery delivery) { EventDispatcher::instance().deliverQueued(root, delivery); });
    return true;
}();

[[maybe_unused]] const bool kRestarts = ProcessState::onRestart("EventDispatcher", [] {
    EventDispatcher::instance().reset();
}, ProcessState::Stage::Engine);
}  // namespace

}  // namespace eng
