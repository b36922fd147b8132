# The fixtures write their own PNG files.
target_link_libraries(${target} PRIVATE PkgConfig::LIBPNG)
