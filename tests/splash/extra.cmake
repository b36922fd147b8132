# The start pings go to a loopback content server; one test runs the tovika
# program and reads its dump.
target_link_libraries(${target} PRIVATE loopback)
target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/runner/runner_process.cpp)
add_dependencies(${target} tovika assets)
target_compile_definitions(${target} PRIVATE TOVIKA_RUNNER_PROGRAM="$<TARGET_FILE:tovika>")
# The runner starts a Java VM; under a sanitizer only that child gets the
# runner tests' sanitizer options (see tests/runner/extra.cmake).
if(TOVIKA_SANITIZE STREQUAL "address")
  target_compile_definitions(${target} PRIVATE
    TOVIKA_RUNNER_CHILD_ENV="ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
elseif(TOVIKA_SANITIZE STREQUAL "thread")
  target_compile_definitions(${target} PRIVATE
    TOVIKA_RUNNER_CHILD_ENV="TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/runner/tsan.supp")
endif()
