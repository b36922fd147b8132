# The audio tests write their own Ogg Vorbis files.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
target_link_libraries(${target} PRIVATE PkgConfig::VORBISENC)
