#pragma once
// The kind-specific fields of a node in the dump: a sprite's picture, a
// label's text, a skeleton's file, animations by track and the box around
// its current pose.

#include <rapidjson/document.h>

namespace eng {
class Node;
struct Rect;
}

namespace tovika {

// A rectangle as [x, y, width, height].
rapidjson::Value boxValue(const eng::Rect& r, rapidjson::Document::AllocatorType& allocator);

// A rectangle of the node's parent space in window points.
eng::Rect inWindow(const eng::Node& node, const eng::Rect& inParent);

void addNodeDetails(const eng::Node& node, rapidjson::Value& out, rapidjson::Document::AllocatorType& allocator);

}  // namespace tovika
