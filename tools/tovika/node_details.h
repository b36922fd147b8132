#pragma once
// The kind-specific fields of a node in the dump: a sprite's picture, a
// label's text, a skeleton's file and animations by track.

#include <rapidjson/document.h>

namespace eng {
class Node;
}

namespace tovika {

void addNodeDetails(const eng::Node& node, rapidjson::Value& out, rapidjson::Document::AllocatorType& allocator);

}  // namespace tovika
