#pragma once
// A parents' screen opened on its own, on a 1920 by 1080 frame, with the
// records cleared at its t = 0.

#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "platform/label/label.h"
#include "platform/system/url_opener.h"

class ParentsTest : public MenuTest {
protected:
    template <typename Screen>
    Screen* open() {
        eng::clearUrlOpenLog();
        return showScreen<Screen>();
    }

    static std::vector<std::string> urlsOpened() {
        std::vector<std::string> out;
        for (const auto& record : eng::urlOpenLog()) out.push_back(record.url);
        return out;
    }

    // The texts of a node's label children, in order.
    static std::vector<std::string> labelTexts(const eng::Node* node) {
        std::vector<std::string> out;
        for (const auto& child : node->getChildren()) {
            if (const auto* label = dynamic_cast<const eng::Label*>(child.get())) out.push_back(label->getString());
        }
        return out;
    }
};
