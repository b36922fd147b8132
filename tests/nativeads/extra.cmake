# The native-ad tests run against the loopback stand-ins of the ad network and the geolocation service.
target_link_libraries(${target} PRIVATE loopback)
