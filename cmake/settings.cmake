# Build settings: one definition each. Tests and runners may override them at run time.
set(TOVIKA_VERSION_NAME "1.0.0" CACHE STRING "Application version name")
# Issued by the native-ad network: 11 characters of the base64 alphabet.
set(TOVIKA_NATIVE_AD_SPOT_ID "PLACEHOLDR0" CACHE STRING "Native-ad spot identifier")
# Network: server base addresses (scheme, host, optional port; no trailing slash)
# and the HTTP limits. The desktop runner and tests point the addresses elsewhere.
set(TOVIKA_CONTENT_SERVER_URL "https://content.tarvostudio.example" CACHE STRING "Content server (install and open pings)")
# The content server's API key for the start pings: 32 lower-case hex digits; never logged.
set(TOVIKA_CONTENT_SERVER_KEY "0123456789abcdef0123456789abcdef" CACHE STRING "Content server API key")
string(LENGTH "${TOVIKA_CONTENT_SERVER_KEY}" TOVIKA_CONTENT_SERVER_KEY_LENGTH)
if(NOT TOVIKA_CONTENT_SERVER_KEY MATCHES "^[0-9a-f]+$" OR NOT TOVIKA_CONTENT_SERVER_KEY_LENGTH EQUAL 32)
  message(FATAL_ERROR "TOVIKA_CONTENT_SERVER_KEY must be 32 lower-case hexadecimal digits")
endif()
set(TOVIKA_PLATFORM_SERVER_URL "https://platform.tarvostudio.example" CACHE STRING "Platform server (house ads)")
set(TOVIKA_NATIVE_AD_NETWORK_URL "https://ads.native-network.example" CACHE STRING "Native-ad network")
set(TOVIKA_GEOLOCATION_SERVICE_URL "https://geo.ip-lookup.example" CACHE STRING "IP-geolocation service")
set(TOVIKA_STORE_PAGE_URL "https://store.tarvostudio.example" CACHE STRING "Store server (store page)")
set(TOVIKA_APPS_PAGE_URL "https://apps.tarvostudio.example" CACHE STRING "Apps server (more-apps page)")
# The maker's domain name: a link of the store page whose address holds it anywhere stays in the page.
set(TOVIKA_STORE_DOMAIN "tarvostudio.example" CACHE STRING "Store domain (links that stay in the store page)")
set(TOVIKA_HTTP_CONNECT_TIMEOUT_MS "10000" CACHE STRING "HTTP connect time-out")
set(TOVIKA_HTTP_TOTAL_TIMEOUT_MS "60000" CACHE STRING "HTTP total time-out per transfer")
set(TOVIKA_HTTP_LOW_SPEED_BYTES_PER_SECOND "64" CACHE STRING "HTTP low-speed abort: below this many bytes per second ...")
set(TOVIKA_HTTP_LOW_SPEED_SECONDS "20" CACHE STRING "... for this many seconds")
set(TOVIKA_HTTP_MAX_BODY_BYTES "16777216" CACHE STRING "HTTP body cap per response")
set(TOVIKA_HTTP_MAX_REDIRECTS "5" CACHE STRING "HTTP redirects followed (at most 5)")
# Native ads: the app store whose page the offline ad names, and the caps on
# what the ad network and the geolocation service send.
set(TOVIKA_APP_STORE_URL "https://apps.android-store.example" CACHE STRING "App store (an app's page: /store/apps/details?id=<package>)")
set(TOVIKA_NATIVE_AD_RESPONSE_MAX_BYTES "262144" CACHE STRING "Largest ad response (ad.json) read")
set(TOVIKA_NATIVE_AD_LOCATION_MAX_BYTES "65536" CACHE STRING "Largest geolocation answer (location.json) read")
set(TOVIKA_NATIVE_AD_ICON_MAX_BYTES "4194304" CACHE STRING "Largest advertiser icon taken")
set(TOVIKA_NATIVE_AD_ICON_MAX_SIDE "2048" CACHE STRING "Widest or highest advertiser icon taken, in pixels")
set(TOVIKA_NATIVE_AD_TEXT_MAX_CHARACTERS "200" CACHE STRING "Ad title, advertiser name and country cut to this many characters")
# The promotion screen's printed discount code: 8 upper-case letters.
set(TOVIKA_DISCOUNT_CODE "SAYURAKU" CACHE STRING "Discount code on the promotion screen")
if(NOT TOVIKA_DISCOUNT_CODE MATCHES "^[A-Z][A-Z][A-Z][A-Z][A-Z][A-Z][A-Z][A-Z]$")
  message(FATAL_ERROR "TOVIKA_DISCOUNT_CODE must be 8 upper-case letters")
endif()
# Host links: the maker's social pages, and the schemes that may be opened in the browser.
set(TOVIKA_FACEBOOK_URL "https://www.facebook.com/tarvostudio" CACHE STRING "Maker's Facebook page")
set(TOVIKA_TWITTER_URL "https://twitter.com/tarvostudio" CACHE STRING "Maker's Twitter page")
set(TOVIKA_GOOGLE_PLUS_URL "https://plus.google.com/+tarvostudio" CACHE STRING "Maker's Google+ profile")
set(TOVIKA_MAKER_SITE_URL "http://www.tarvostudio.example" CACHE STRING "Maker's web site (the links page)")
set(TOVIKA_INSTAGRAM_URL "https://www.instagram.com/tarvostudio" CACHE STRING "Maker's Instagram page")
set(TOVIKA_URL_OPEN_SCHEMES "http,https" CACHE STRING "URL schemes opened in the browser (comma-separated)")
# House ads: caps on what the platform server may send.
set(TOVIKA_HOUSE_ADS_FEED_MAX_BYTES "1048576" CACHE STRING "House-ads feed: largest feed read")
set(TOVIKA_HOUSE_ADS_MAX_UNITS "100" CACHE STRING "House-ads feed: most units kept")
set(TOVIKA_HOUSE_ADS_PICTURE_MAX_BYTES "4194304" CACHE STRING "House-ads unit picture: largest download")
set(TOVIKA_HOUSE_ADS_PICTURE_MAX_SIDE "2048" CACHE STRING "House-ads unit picture: longest side that counts as loaded")
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/build_settings.h @ONLY)
