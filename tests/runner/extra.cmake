# These tests run the tovika program itself; screenshots are read back through
# libpng, and `play` is driven on an Xvfb server through Xlib and XTest.
pkg_check_modules(RUNNERTEST_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(RUNNERTEST_X11 REQUIRED IMPORTED_TARGET x11 xtst)
add_dependencies(${target} tovika assets)
target_link_libraries(${target} PRIVATE PkgConfig::RUNNERTEST_PNG PkgConfig::RUNNERTEST_X11)
target_compile_definitions(${target} PRIVATE TOVIKA_RUNNER_PROGRAM="$<TARGET_FILE:tovika>")
# The runner starts a Java VM: under the address sanitizer the VM handles
# SIGSEGV itself and keeps its memory until exit; under the thread sanitizer
# the VM's and Mesa's own synchronisation is invisible (tsan.supp).
if(TOVIKA_SANITIZE STREQUAL "address")
  list(APPEND test_properties ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
elseif(TOVIKA_SANITIZE STREQUAL "thread")
  list(APPEND test_properties ENVIRONMENT "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
# The web pages' runs point the runner at stand-ins of their own, whose addresses the scripts name.
target_link_libraries(${target} PRIVATE loopback)
