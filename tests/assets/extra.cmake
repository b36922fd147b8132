# These tests read the generated asset tree, and run the generator itself on
# a scratch tree.
find_package(pugixml REQUIRED)
pkg_check_modules(ASSETTEST_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ASSETTEST_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
add_dependencies(${target} assets assetgen)
target_link_libraries(${target} PRIVATE pugixml::pugixml PkgConfig::ASSETTEST_PNG PkgConfig::ASSETTEST_FREETYPE
  PkgConfig::VORBISFILE)
target_compile_definitions(${target} PRIVATE
  TOVIKA_TEST_ASSET_DIR="${TOVIKA_ASSET_DIR}"
  TOVIKA_TEST_MANIFEST="${PROJECT_SOURCE_DIR}/assets/manifest.json"
  TOVIKA_TEST_ASSETGEN="$<TARGET_FILE:assetgen>"
  TOVIKA_TEST_FONT_DIR="${TOVIKA_FONT_DIR}")
