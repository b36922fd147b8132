# The network tests run against the loopback stand-in servers.
target_link_libraries(${target} PRIVATE loopback)
