#include "node_details.h"

#include "platform/scene/node.h"

namespace tovika {

void addNodeDetails(const eng::Node& /*node*/, rapidjson::Value& /*out*/,
                    rapidjson::Document::AllocatorType& /*allocator*/) {}

}  // namespace tovika
