# Screenshots are read back through libpng.
pkg_check_modules(RENDERTEST_PNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(${target} PRIVATE PkgConfig::RENDERTEST_PNG)
