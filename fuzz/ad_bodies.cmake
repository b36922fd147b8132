# The ad clients' JSON bodies: the native-ad network's ad response, the
# geolocation answer and the house-ads feed.
set(ADS ${FUZZ_SOURCE_ROOT}/ads)
fuzz_target(fuzz_native_ad native_ad_fuzz.cpp ${ADS}/native_ad_answers.cpp ${P}/label/utf8.cpp)
fuzz_target(fuzz_location location_fuzz.cpp ${ADS}/native_ad_answers.cpp ${P}/label/utf8.cpp)
fuzz_target(fuzz_house_ads_feed house_ads_feed_fuzz.cpp ${ADS}/house_ads_feed.cpp ${P}/label/utf8.cpp)
