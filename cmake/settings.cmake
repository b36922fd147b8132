# Build settings: one definition each. Tests and runners may override them at run time.
set(TOVIKA_VERSION_NAME "1.0.0" CACHE STRING "Application version name")
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/build_settings.h @ONLY)
