// Bridge functions of CreativeWrapper: device facts, links, dialogs and the
// host's own web fetch.

#include "host/host_bridge.h"
#include "host/host_classes.h"
#include "platform/jni/host_call.h"

using eng::callStaticMethod;

namespace {
// Every function here goes to this one class, so a host without it gives empty results for all of
// them.
constexpr const char* kWrapper = HostClass::kCreativeWrapper;
}

// Both ask whether the host is online.
bool isBannerLoaded() { return callStaticMethod<bool>(kWrapper, "hasInternetAccess"); }
bool isInternetAvailable() { return callStaticMethod<bool>(kWrapper, "hasInternetAccess"); }
// An empty text is also what a host without the method gives, so callers cannot take it for a real
// identifier.
std::string getUUID() { return callStaticMethod<std::string>(kWrapper, "getUUID"); }
std::string getCountry() { return callStaticMethod<std::string>(kWrapper, "getCountry"); }
// Argument types and order form the Java signature, here a text and then an int. Swapping them
// would look for a different method.
void displayToast(const char* text, int value) { callStaticMethod(kWrapper, "showToast", text, value); }
void showMore() { callStaticMethod(kWrapper, "showMore"); }
void showRate() { callStaticMethod(kWrapper, "showRate"); }
void showMail() { callStaticMethod(kWrapper, "showMail"); }
bool isAppInstalled(const char* packageName) { return callStaticMethod<bool>(kWrapper, "isAppInstalled", packageName); }
// The Java method name is singular, unlike the exported one.
void openOtherApps(const char* packageName) { callStaticMethod(kWrapper, "openOtherApp", packageName); }
// The calling thread waits until the host has finished the fetch, so a slow server stalls whatever
// that thread runs.
std::string getStringFromURL(const char* url) { return callStaticMethod<std::string>(kWrapper, "getStringFromURL", url); }
std::string getPackageName() { return callStaticMethod<std::string>(kWrapper, "getPackageName"); }
void showLoadingDialog(const char* first, const char* second) {
    callStaticMethod(kWrapper, "showLoadingDialog", first, second);
}
void hideLoadingDialog() { callStaticMethod(kWrapper, "hideLoadingDialog"); }
bool isTablet() { return callStaticMethod<bool>(kWrapper, "isTablet"); }
// A Java int is 32 bits wide, hence int32_t in the call. A result of 0 may also mean that the
// method was not found.
int getVersionSDK() { return callStaticMethod<int32_t>(kWrapper, "getVersionSDK"); }
float getAvailableMemory() { return callStaticMethod<float>(kWrapper, "getAvailableMemory"); }
int getDeviceCapabilityCode() { return callStaticMethod<int32_t>(kWrapper, "getDeviceCapabilityCode"); }
void showDialogUpdate(bool flag) { callStaticMethod(kWrapper, "showDialogUpdate", flag); }
// The Java side knows this as a general file copy; nothing here takes a screenshot or checks that
// the path exists.
void copyScreenshot(const char* path, const char* name) { callStaticMethod(kWrapper, "copyFileToSD", path, name); }
void exitApp() { callStaticMethod(kWrapper, "exit"); }
