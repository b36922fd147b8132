#pragma once
// The root of a screen's tree; the director runs one at a time.

#include "platform/scene/node.h"

namespace eng {

class Scene : public Node {
public:
    [[nodiscard]] static Ptr<Scene> create();
    Scene();
    const char* kind() const override { return "Scene"; }
};

}  // namespace eng
