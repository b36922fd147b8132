#pragma once
// Touch and keyboard listeners. Touches are asked front to back in drawing
// order, one pointer at a time; a claimed touch's later events go only to
// its listener. Input from other threads is queued and delivered on the
// engine thread at the start of a frame.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/bounded_record.h"
#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/scene/director.h"
#include "platform/scene/event_listener.h"

namespace eng {

class Node;

class Touch {
public:
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

private:
    friend class EventDispatcher;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

// Passed to listeners; nothing in the game reads it.
struct Event {
    enum class Kind { Touch, Keyboard } kind = Kind::Touch;
};

class TouchListener : public EventListener {
public:
    [[nodiscard]] static Ptr<TouchListener> create() { return make<TouchListener>(); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    // Without one, a cancel arrives as ended.
    std::function<void(Touch*, Event*)> onTouchCancelled;

    enum class Swallow { No, Yes };
    void setSwallowTouches(Swallow swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_ == Swallow::Yes; }

private:
    Swallow swallow_ = Swallow::No;
};

// The back key: Escape and Backspace on the desktop.
inline constexpr int kKeyBack = 6;

class KeyboardListener : public EventListener {
public:
    [[nodiscard]] static Ptr<KeyboardListener> create() { return make<KeyboardListener>(); }
    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
public:
    static EventDispatcher& instance();

    // The listener is asked with the node's place in the scene graph; the
    // node keeps it, so it goes away with the node.
    void addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);

    // Queueing, from any thread. Locations are window points, origin bottom left.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    void queueTouch(TouchPhase phase, int pointerId, Vec2 location);
    enum class KeyPhase { Pressed, Released };
    void queueKey(KeyPhase phase, int keyCode);

    // Engine thread: deliver the queue to the tree under root. With input
    // blocked (a scene change runs) the queue is dropped and a touch in progress
    // gets no further events.
    using Delivery = Director::InputDelivery;
    void deliverQueued(Node* root, Delivery delivery);

    // Test hooks. The touch record keeps the newest 10000 at most.
    struct TouchRecord {
        TouchPhase phase;
        Vec2 location;
        const Node* claimedBy;  // node of the claiming listener, or null
    };
    std::vector<TouchRecord> touchLog() const;
    void clearTouchLog();
    bool touchInProgress() const { return activePointer_.has_value(); }
    void reset();

private:
    struct QueuedInput {
        bool isTouch;
        TouchPhase touchPhase;
        KeyPhase keyPhase;
        int pointerOrKey;
        Vec2 location;
    };

    void deliverTouch(Node* root, const QueuedInput& input);
    void deliverKey(Node* root, const QueuedInput& input);
    // Listeners under root, front to back.
    template <typename T>
    std::vector<Ptr<T>> listenersInPriorityOrder(Node* root) const;
    void collect(Node* node, std::vector<Node*>& frontToBack) const;
    static bool canReceive(const EventListener* listener);

    mutable std::mutex queueMutex_;
    std::vector<QueuedInput> queue_;

    // The one pointer followed, claimed or not, until it ends.
    std::optional<int> activePointer_;
    std::vector<Ptr<TouchListener>> claimed_;
    Touch touch_;
    BoundedRecord<TouchRecord> log_{10000};  // for tests and dumps
};

}  // namespace eng
