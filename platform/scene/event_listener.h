#pragma once
// What every input listener is to the scene graph: its node keeps it, so it
// goes away with the node, and the event dispatcher finds it by walking the
// tree. The touch and keyboard kinds are the dispatcher's (platform/input).

#include "platform/base/ref.h"

namespace eng {

class Node;

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

private:
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng
