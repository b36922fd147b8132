# The Java VM runs inside this program.
# Address sanitizer: the VM handles SIGSEGV itself (null checks, safepoint
# polls) and keeps its memory until the process ends, so both are left to it.
# Thread sanitizer: the VM is not instrumented; its own synchronisation is
# invisible, so reports from calls it makes are suppressed (tsan.supp).
if(TOVIKA_SANITIZE STREQUAL "address")
  list(APPEND test_properties ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
elseif(TOVIKA_SANITIZE STREQUAL "thread")
  list(APPEND test_properties ENVIRONMENT "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
# The host's own web fetch runs against a loopback stand-in server.
target_link_libraries(${target} PRIVATE loopback)
