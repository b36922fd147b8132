// Bridge functions of Facebook and of two other applications' activities
// (sharing, notifications).

#include "host/host_bridge.h"
#include "host/host_classes.h"
#include "platform/jni/host_call.h"

using eng::callStaticMethod;

void loginFB() { callStaticMethod(HostClass::kFacebookWrapper, "login"); }
void shareFB() { callStaticMethod(HostClass::kPindalBoardGameActivity, "share"); }
void clearAllNotification() { callStaticMethod(HostClass::kSorvanelActivity, "clearAllNotification"); }
void updateNotification(int value, const char* first, const char* second) {
    callStaticMethod(HostClass::kSorvanelActivity, "updateNotification", value, first, second);
}
