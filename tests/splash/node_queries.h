#pragma once
// Finding a screen's pictures by what they show.

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/sprite/sprite.h"

namespace splash_test {

// The layer's sprites showing `picture`, in the order they were added.
inline std::vector<eng::Sprite*> spritesShowing(const eng::Node* layer, const std::string& picture) {
    std::vector<eng::Sprite*> found;
    for (const auto& child : layer->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
        if (sprite && sprite->getPictureName() == picture) found.push_back(sprite);
    }
    return found;
}

inline eng::Sprite* spriteShowing(const eng::Node* layer, const std::string& picture) {
    const auto found = spritesShowing(layer, picture);
    return found.size() == 1 ? found.front() : nullptr;
}

// Picture names of the layer's sprites in draw order.
inline std::vector<std::string> drawnPictures(const eng::Node* layer) {
    std::vector<std::string> names;
    for (const eng::Node* child : layer->childrenInDrawOrder()) {
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(child)) names.push_back(sprite->getPictureName());
    }
    return names;
}

}  // namespace splash_test
