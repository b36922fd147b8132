# The start pings go to a loopback content server; one test runs the tovika
# program and reads its dump.
target_link_libraries(${target} PRIVATE loopback)
target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/runner/runner_process.cpp)
add_dependencies(${target} tovika assets)
target_compile_definitions(${target} PRIVATE TOVIKA_RUNNER_PROGRAM="$<TARGET_FILE:tovika>")
