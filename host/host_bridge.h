#pragma once
// The bridge functions: one per host method, each a synchronous call of one
// static Java method on the calling thread, exported under its plain name.
// A host without the class or method gives the empty result (false, 0, 0.0,
// the empty text), with error lines in the log. Texts are UTF-8; a null
// argument passes as the empty text.

#include <string>

extern "C" {

// Vmax banners and interstitials.
void showBanner();
void hideBanner();
void changeBannerToTop();
void changeBannerToBottom();
void showInterstitialVideo();
bool isInterstitialVideoAvailable();
void showCloseAds();
void showCloseAdsMust();

// Chartboost.
void showInterstitial();
void showInterstitialID();
void showInterstitialEN();
void showCrossPromotion();

// AdMob.
bool isRewardVideoAvailable();
bool isTriggeredAdsReady();
void showBannerAdmob();
void hideBannerAdmob();
void showInterstitialAdmob();
void showRewardVideo();
void showTriggeredAds();

// Analytics.
void logScreen(const char* name);
void logEvent(const char* name);
void logAction(const char* category, const char* text);
void logScreenGA(const char* name);
void logEventGA(const char* category, const char* text);

// Device facts, links and dialogs.
bool isBannerLoaded();
bool isInternetAvailable();
std::string getUUID();
std::string getCountry();
void displayToast(const char* text, int value);
void showMore();
void showRate();
void showMail();
bool isAppInstalled(const char* packageName);
void openOtherApps(const char* packageName);
std::string getStringFromURL(const char* url);
std::string getPackageName();
void showLoadingDialog(const char* first, const char* second);
void hideLoadingDialog();
bool isTablet();
int getVersionSDK();
float getAvailableMemory();
int getDeviceCapabilityCode();
void showDialogUpdate(bool flag);
void copyScreenshot(const char* path, const char* name);
void exitApp();

// Google Play Games.
bool isGPGSignedIn();
void GPGOpenLeaderboard();
void GPGSubmitScore(int score, const char* board);
std::string GPGGetPlayerName();
bool GPGIsScoreLoaded(const char* board);
int GPGGetScore(const char* board);

// Facebook, sharing and notifications.
void loginFB();
void shareFB();
void clearAllNotification();
void updateNotification(int value, const char* first, const char* second);

}  // extern "C"
