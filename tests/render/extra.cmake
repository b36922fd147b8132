# Screenshots are read back through libpng.
pkg_check_modules(RENDERTEST_PNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(${target} PRIVATE PkgConfig::RENDERTEST_PNG)
# Label and skeleton cases read fonts and skeletons of the built asset tree.
add_dependencies(${target} assets)
if(TOVIKA_SANITIZE STREQUAL "thread")
  list(APPEND test_properties ENVIRONMENT "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp")
endif()
