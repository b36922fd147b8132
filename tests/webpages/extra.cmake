# The web view loads its pages from the loopback stand-ins.
target_link_libraries(${target} PRIVATE loopback)
