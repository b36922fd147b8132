# Build settings: one definition each. Tests and runners may override them at run time.
set(TOVIKA_VERSION_NAME "1.0.0" CACHE STRING "Application version name")
# Issued by the native-ad network: 11 characters of the base64 alphabet.
set(TOVIKA_NATIVE_AD_SPOT_ID "PLACEHOLDR0" CACHE STRING "Native-ad spot identifier")
# Network: server base addresses (scheme, host, optional port; no trailing slash)
# and the HTTP limits. The desktop runner and tests point the addresses elsewhere.
set(TOVIKA_CONTENT_SERVER_URL "https://content.tarvostudio.example" CACHE STRING "Content server (install and open pings)")
set(TOVIKA_PLATFORM_SERVER_URL "https://platform.tarvostudio.example" CACHE STRING "Platform server (house ads)")
set(TOVIKA_NATIVE_AD_NETWORK_URL "https://ads.native-network.example" CACHE STRING "Native-ad network")
set(TOVIKA_GEOLOCATION_SERVICE_URL "https://geo.ip-lookup.example" CACHE STRING "IP-geolocation service")
set(TOVIKA_STORE_PAGE_URL "https://store.tarvostudio.example" CACHE STRING "Store server (store page)")
set(TOVIKA_APPS_PAGE_URL "https://apps.tarvostudio.example" CACHE STRING "Apps server (more-apps page)")
set(TOVIKA_HTTP_CONNECT_TIMEOUT_MS "10000" CACHE STRING "HTTP connect time-out")
set(TOVIKA_HTTP_TOTAL_TIMEOUT_MS "60000" CACHE STRING "HTTP total time-out per transfer")
set(TOVIKA_HTTP_LOW_SPEED_BYTES_PER_SECOND "64" CACHE STRING "HTTP low-speed abort: below this many bytes per second ...")
set(TOVIKA_HTTP_LOW_SPEED_SECONDS "20" CACHE STRING "... for this many seconds")
set(TOVIKA_HTTP_MAX_BODY_BYTES "16777216" CACHE STRING "HTTP body cap per response")
set(TOVIKA_HTTP_MAX_REDIRECTS "5" CACHE STRING "HTTP redirects followed (at most 5)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/build_settings.h @ONLY)
