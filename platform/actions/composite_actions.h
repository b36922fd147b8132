#pragma once
// Sequences, spawns and repeats. Each is timed by its own elapsed time: what
// is left over when one member ends passes into the next, and instant members
// run in the frame where the member before them ends.

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <vector>

#include "platform/scene/action.h"

namespace eng {

class Sequence : public Action {
public:
    [[nodiscard]] static Ptr<Sequence> create(std::initializer_list<Ptr<Action>> actions);
    [[nodiscard]] static Ptr<Sequence> create(const std::vector<Ptr<Action>>& actions);
    void start(Node* target) override;
    double advance(double dt) override;
    double getDuration() const override;

private:
    explicit Sequence(std::vector<Ptr<Action>> actions) : actions_(std::move(actions)) {}
    std::vector<Ptr<Action>> actions_;
    size_t index_ = 0;
    bool currentStarted_ = false;
};

// Lasts as long as its longest member.
class Spawn : public Action {
public:
    [[nodiscard]] static Ptr<Spawn> create(std::initializer_list<Ptr<Action>> actions);
    void start(Node* target) override;
    double advance(double dt) override;
    double getDuration() const override;

private:
    explicit Spawn(std::vector<Ptr<Action>> actions) : actions_(std::move(actions)) {}
    std::vector<Ptr<Action>> actions_;
    std::vector<bool> done_;
    double elapsed_ = 0.0;
};

class Repeat : public Action {
public:
    [[nodiscard]] static Ptr<Repeat> create(const Ptr<Action>& action, unsigned times) { return Ptr<Repeat>(new Repeat(action, times)); }
    void start(Node* target) override;
    double advance(double dt) override;
    double getDuration() const override;

protected:
    Repeat(Action* action, unsigned times) : inner_(action), times_(times) {}

private:
    Ptr<Action> inner_;
    unsigned times_;
    unsigned count_ = 0;
    bool innerStarted_ = false;
};

class RepeatForever : public Repeat {
public:
    [[nodiscard]] static Ptr<RepeatForever> create(const Ptr<Action>& action) { return Ptr<RepeatForever>(new RepeatForever(action)); }
    double getDuration() const override { return std::numeric_limits<double>::infinity(); }

private:
    explicit RepeatForever(Action* action) : Repeat(action, std::numeric_limits<unsigned>::max()) {}
};

}  // namespace eng
