// GlobalVar's host forwarders: what the screens and services call to reach
// the Java host, the browser and the end of the application.

#include <string>

#include "build_settings.h"
#include "core/global_var.h"
#include "host/host_bridge.h"
#include "platform/app/application.h"
#include "platform/audio/audio_engine.h"
#include "platform/files/file_utils.h"
#include "platform/scene/director.h"
#include "platform/system/url_opener.h"

namespace {
// Constructing a std::string from a null pointer is undefined, so null becomes an empty text
// first.
const char* orEmpty(const char* text) { return text ? text : ""; }
}  // namespace

// The unqualified call finds the host bridge's free function because GlobalVar has no member of
// that name; a member called getPackageName would hide it. The other plain forwarders rely on the
// same lookup.
std::string GlobalVar::jniGetPackageName() { return getPackageName(); }
std::string GlobalVar::jniGetStringFromURL(const char* url) { return getStringFromURL(url); }
bool GlobalVar::jniIsTablet() { return isTablet(); }
void GlobalVar::jniShowRate() { showRate(); }
void GlobalVar::jniShowMail() { showMail(); }
// The pointer goes on unchanged, so a null package is left for the host function to deal with.
void GlobalVar::jniOpenOtherApps(const char* package) { openOtherApps(package); }

void GlobalVar::jniShowUrl(const char* url) {
    const std::string address(orEmpty(url));
    eng::openUrl(address);  // nothing to do when it was not opened
}

// The four social pages go through jniShowUrl, so a change to how links open applies to them too.
void GlobalVar::jniShowFB() { jniShowUrl(settings::kFacebookUrl); }
void GlobalVar::jniShowTwitter() { jniShowUrl(settings::kTwitterUrl); }
void GlobalVar::jniShowGooglePlus() { jniShowUrl(settings::kGooglePlusUrl); }
void GlobalVar::jniShowInstagram() { jniShowUrl(settings::kInstagramUrl); }

std::string GlobalVar::jniGetVersion() {
    const eng::Application* app = eng::Application::current();
    // With no current Application, the build setting stands in for the version name.
    return app ? app->versionName() : std::string(settings::kVersionName);
}

void GlobalVar::jniExitApp() {
    eng::AudioEngine::end();
    eng::Director::instance().end();
}

bool GlobalVar::jniHasInternet() { return isInternetAvailable(); }
std::string GlobalVar::jniGetCountry() { return getCountry(); }
std::string GlobalVar::jniGetUUID() { return getUUID(); }
void GlobalVar::jniShowMore() { showMore(); }
void GlobalVar::jniDisplayToast(const char* text, int value) { displayToast(text, value); }

void GlobalVar::jniCopyScreenshot(const char* name) {
    // Folder and name are joined without a separator, so writablePath has to end in one. The
    // string must outlive the call below, which receives a pointer into it.
    const std::string path = eng::FileUtils::writablePath() + orEmpty(name);
    copyScreenshot(path.c_str(), name);
}

// Gives an empty text without asking the host.
std::string GlobalVar::jniGetName() { return {}; }
