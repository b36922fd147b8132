# These tests run the tovika program itself; screenshots are read back through libpng.
pkg_check_modules(RUNNERTEST_PNG REQUIRED IMPORTED_TARGET libpng)
add_dependencies(${target} tovika assets)
target_link_libraries(${target} PRIVATE PkgConfig::RUNNERTEST_PNG)
target_compile_definitions(${target} PRIVATE TOVIKA_RUNNER_PROGRAM="$<TARGET_FILE:tovika>")
