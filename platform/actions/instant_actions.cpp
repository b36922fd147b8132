#include "platform/actions/instant_actions.h"

#include "platform/scene/node.h"

namespace eng {

void Show::fire() { target_->setVisible(true); }
void Hide::fire() { target_->setVisible(false); }
void Place::fire() { target_->setPosition(position_); }
void RemoveSelf::fire() { target_->removeFromParent(Node::Cleanup::Yes); }

void CallFunc::fire() {
    // The call may stop this very action or free what captured it; keep a copy.
    const auto fn = fn_;
    if (fn) fn();
}

}  // namespace eng
