# The start pings go to a loopback content server.
target_link_libraries(${target} PRIVATE loopback)
