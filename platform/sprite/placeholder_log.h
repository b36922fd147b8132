#pragma once
// Pictures that could not be shown: each is logged as a warning naming the
// picture, and kept here so that tests can fail on any.

#include <string>
#include <vector>

namespace eng {

struct PlaceholderWarning {
    std::string picture;
    std::string reason;
};

void notePlaceholder(const std::string& picture, const std::string& reason);
std::vector<PlaceholderWarning> placeholderWarnings();
void clearPlaceholderWarnings();

}  // namespace eng
