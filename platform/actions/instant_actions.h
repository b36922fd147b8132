/*
 * Each class overrides fire(), which does its work in a single step and needs no progress. Nothing
 * is remembered from the node's earlier state, so nothing is restored later.
 */
#pragma once
// Actions that happen at once: show, hide, place, remove self, call.

#include <functional>

#include "platform/base/geometry.h"
#include "platform/scene/action.h"

namespace eng {

class Show : public InstantAction {
public:
    [[nodiscard]] static Ptr<Show> create() { return Ptr<Show>(new Show()); }

protected:
    void fire() override;
};

class Hide : public InstantAction {
public:
    [[nodiscard]] static Ptr<Hide> create() { return Ptr<Hide>(new Hide()); }

protected:
    void fire() override;
};

// Writes the position outright; a move running on the same node sees the jump as an outside change
// and carries it along.
class Place : public InstantAction {
public:
    [[nodiscard]] static Ptr<Place> create(Vec2 position) { return Ptr<Place>(new Place(position)); }

protected:
    void fire() override;

private:
    explicit Place(Vec2 position) : position_(position) {}
    Vec2 position_;
};

// Removes the node from its parent, stopping its actions and callbacks.
class RemoveSelf : public InstantAction {
public:
    [[nodiscard]] static Ptr<RemoveSelf> create() { return Ptr<RemoveSelf>(new RemoveSelf()); }

protected:
    void fire() override;
};

// An empty function is allowed and does nothing.
class CallFunc : public InstantAction {
public:
    [[nodiscard]] static Ptr<CallFunc> create(std::function<void()> fn) { return Ptr<CallFunc>(new CallFunc(std::move(fn))); }

protected:
    void fire() override;

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    std::function<void()> fn_;
};

}  // namespace eng
