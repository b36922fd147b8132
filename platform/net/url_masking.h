#pragma once
// Addresses as they may appear in logs: query values, fragments and user
// information replaced by "***" (the content-server key travels in a query).

#include <string>
#include <string_view>

namespace eng {

std::string maskedUrl(std::string_view url);

}  // namespace eng
