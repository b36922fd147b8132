#pragma once
// Queries over what `tovika run` writes: the dump's tree, sounds, host calls
// and store, and the screenshot's pixels. Shared by the end-to-end runs.

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"

namespace dump {

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
// Empty when the file is not a PNG.
Picture readPng(const std::string& file);
// Whether the pixel at window point (x, y), y counted from the bottom, is black.
bool isBlack(const Picture& shot, int x, int yFromBottom);

// Visible, drawn pictures of a dumped tree with their boxes in window points.
std::vector<std::pair<std::string, eng::Rect>> visiblePictures(const rapidjson::Value& node);
// The first node (depth first) showing `picture`, visible or not; null if none.
const rapidjson::Value* findPicture(const rapidjson::Value& node, const std::string& picture);
// The first node (depth first) showing the skeleton `skeletonFile` ("spine/Tomat.json"); null if none.
const rapidjson::Value* findSkeleton(const rapidjson::Value& node, const std::string& skeletonFile);
// The "web" details of the front-most web view of the dump that has not left its scene; null if none.
const rapidjson::Value* frontWebView(const rapidjson::Document& dump);
// "x y" of the centre of a node's box, ready for a `tap` line.
std::string centreOf(const rapidjson::Value& node);
// `tap` at the centre of the first node showing `picture`; empty if there is none.
std::string tapOn(const rapidjson::Document& dump, const std::string& picture);

// The names of the effects played (as the dump names them, "sfx/touch.ogg"), after `since` seconds.
std::vector<std::string> effects(const rapidjson::Document& dump, double since = 0);
// "Class.method" of the host calls, the class without its package, after `since` seconds.
std::vector<std::string> hostCalls(const rapidjson::Document& dump, double since = 0);
// Whether a list of names (effects, host calls, pictures) holds `item`, and how many times.
bool has(const std::vector<std::string>& list, const std::string& item);
int count(const std::vector<std::string>& list, const std::string& item);

// The first argument of each host call of `method` (the screen names of logScreen, say).
std::vector<std::string> firstArgs(const rapidjson::Document& dump, const std::string& method);

// Whether every visible picture of the tree whose centre lies in the window is drawn (not black) there.
// Returns the names of those that are not.
std::vector<std::string> picturesNotDrawn(const rapidjson::Document& dump, const Picture& shot);

}  // namespace dump
