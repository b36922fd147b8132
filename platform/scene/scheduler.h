#pragma once
// Steps actions and scheduled callbacks once per frame, in the order they
// were run or scheduled. Anything added during a frame first steps in the
// next one; anything stopped during a frame takes no further step. Engine
// thread only, except post(), which any thread may call.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/ref.h"

namespace eng {

class Action;
class Node;

class Scheduler {
public:
    static Scheduler& instance();

    using Callback = std::function<void(float dt)>;

    // Actions.
    void addAction(Action* action, Node* target);
    void stopAction(Action* action);
    void stopActionsByTag(const Node* target, int tag);
    void stopAllActions(const Node* target);
    Action* actionByTag(const Node* target, int tag) const;
    size_t runningActionCount(const Node* target) const;
    std::vector<Action*> runningActions(const Node* target) const;

    // Callbacks. Interval 0 calls every frame; otherwise each time the
    // accumulated time reaches the interval, the first one interval after
    // scheduling. repeats: how many calls after the first (kForever).
    static constexpr unsigned kForever = ~0u;
    void schedule(Node* target, const std::string& key, const Callback& callback, float interval,
                  unsigned repeats = kForever, float delay = 0.0f);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    std::vector<std::string> scheduledKeys(const Node* target) const;

    // Frame steps (the director calls these).
    void beginFrame();
    void tick(float dt);

    // Work handed over from other threads, run on the engine thread at the
    // start of the next frame.
    void post(std::function<void()> work);
    void runPosted();

    // A node going away takes its entries with it.
    void forgetNode(const Node* target);
    // Drops everything (tests).
    void reset();

private:
    struct Entry {
        Node* target = nullptr;
        Ptr<Action> action;   // set for actions
        Callback callback;    // set for callbacks
        std::string key;
        double interval = 0.0;
        double elapsed = 0.0;
        double delay = 0.0;
        unsigned repeatsLeft = kForever;
        bool fired = false;
        bool started = false;
        bool dead = false;
    };

    Entry* addEntry(std::unique_ptr<Entry> entry);
    Entry* findCallback(const Node* target, const std::string& key) const;
    void kill(Entry* entry);
    void stepAction(Entry& entry, float dt);
    void stepCallback(Entry& entry, float dt);
    void compact();

    std::vector<std::unique_ptr<Entry>> active_;
    std::vector<std::unique_ptr<Entry>> pending_;
    std::unordered_map<const Node*, std::vector<Entry*>> byNode_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace eng
