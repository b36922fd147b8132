/*
 * Gathers the helpers that screens call without an object: shared values, label texts, node
 * placement and calls to the host. The bodies are spread over several source files by subject, all
 * working on the same three mutable statics. Those statics have no lock.
 */
#pragma once
// Shared window values, the cached interface language, placement and label
// helpers, and the forwarders to the Java host. Static only.

#include <string>

#include "platform/base/geometry.h"

namespace eng {
// Only pointers to these types appear below, so declarations are enough and users of this header
// do not pull in the scene headers.
class Node;
class Label;
class Sprite;
class MenuItem;
}  // namespace eng

class GlobalVar {
public:
    GlobalVar() = delete;

    static eng::Size winSize;
    static eng::Vec2 relativeSize;
    // A cache of the stored choice; setLanguage changes both, while a direct write here is not
    // saved.
    static int language;
    static constexpr int kLanguageIndonesian = 0;
    static constexpr int kLanguageEnglish = 1;

    static int getLanguage();
    static void setLanguage(int value);

    // A value of 7 with 3 digits shows "007", and a value wider than digits is shown whole. A
    // digit count outside 1 to 4 leaves the label as it was.
    static void setLabelWithValue(eng::Label* label, int value, int digits);
    // Minutes are not folded into hours: 75 shows "01:15" and 3600 shows "60:00".
    static void setLabelTimer(eng::Label* label, int seconds);
    static void setAnchor(eng::Node* node, eng::Vec2 anchor);
    // The type of the third argument picks the overload: true or false chooses the placement,
    // while an int such as 0 or 1 is a z order with centred placement.
    static void addChildFromParent(eng::Node* child, eng::Node* parent, bool centred);
    static void addChildFromParent(eng::Node* child, eng::Node* parent, int z);
    static void addChildFromParent(eng::Node* child, eng::Node* parent, float dx, float dy);
    // With keepPosition set, dx and dy are not used. Nothing is added unless the button is a
    // MenuItemSprite with a normal picture.
    static void addChildNodeToButton(eng::Node* node, eng::Node* copy, eng::MenuItem* button, bool keepPosition,
                                     float dx, float dy);
    // This and the sprite overload make the copy for the pressed picture themselves.
    static void addChildNodeToButton(eng::Label* label, eng::MenuItem* button, bool keepPosition, float dx, float dy);
    static void addChildNodeToButton(eng::Sprite* sprite, eng::MenuItem* button, bool keepPosition, float dx,
                                     float dy);
    static eng::Rect cloneBoundingBoxWithScale(eng::Node* node, float scale);
    static eng::Rect cloneBoundingBoxWithScale(eng::Node* node, float sx, float sy, float dx, float dy);
    static void layerCleanup(eng::Node* layer);
    static void shuffle(int* values, int count);
    static int getRandom(int low, int high);

    // Host forwarders (core/global_var_jni.cpp).
    static std::string jniGetPackageName();
    static std::string jniGetStringFromURL(const char* url);
    static bool jniIsTablet();
    static void jniShowRate();
    static void jniShowMail();
    static void jniOpenOtherApps(const char* package);
    static void jniShowUrl(const char* url);
    static void jniShowFB();
    static void jniShowTwitter();
    static void jniShowGooglePlus();
    static void jniShowInstagram();
    static std::string jniGetVersion();
    static void jniExitApp();
    static bool jniHasInternet();
    static std::string jniGetCountry();
    static std::string jniGetUUID();
    static void jniShowMore();
    static void jniDisplayToast(const char* text, int value);
    static void jniCopyScreenshot(const char* name);
    static std::string jniGetName();
};
