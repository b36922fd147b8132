# The house-ads client runs against the loopback stand-in of the platform server.
target_link_libraries(${target} PRIVATE loopback)
