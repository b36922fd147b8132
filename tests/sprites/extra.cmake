# The fixtures write their own PNG files.
target_link_libraries(${target} PRIVATE PkgConfig::LIBPNG)
# The decoding tests encode their PNG files by hand, with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(${target} PRIVATE ZLIB::ZLIB)
