# The ad clients' JSON bodies: the native-ad network's ad response and the
# geolocation answer. The house-ads feed gets its target here once its
# parser exists in ads/.
fuzz_target(fuzz_native_ad native_ad_fuzz.cpp ${FUZZ_SOURCE_ROOT}/ads/native_ad_answers.cpp ${P}/label/utf8.cpp)
fuzz_target(fuzz_location location_fuzz.cpp ${FUZZ_SOURCE_ROOT}/ads/native_ad_answers.cpp ${P}/label/utf8.cpp)
