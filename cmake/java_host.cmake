# The Java host stand-in: every host class the library calls, built with the
# JDK into a jar, and a reduced jar without chosen classes and methods so that
# failed lookups run for real. Also the paths the embedded VM starts from.
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

set(HOST_JAVA_ROOT ${CMAKE_SOURCE_DIR}/host-java/src)
file(GLOB_RECURSE HOST_JAVA_SOURCES RELATIVE ${HOST_JAVA_ROOT} CONFIGURE_DEPENDS ${HOST_JAVA_ROOT}/*.java)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all -Werror)

set(HOST_JAR_DIR ${CMAKE_BINARY_DIR}/java)
set(full_sources)
foreach(source ${HOST_JAVA_SOURCES})
  list(APPEND full_sources ${HOST_JAVA_ROOT}/${source})
endforeach()
add_jar(tovika_host SOURCES ${full_sources} OUTPUT_NAME tovika-host OUTPUT_DIR ${HOST_JAR_DIR})

# The reduced host: these classes are left out, and so is every method that
# its source marks "reduced-host: omit".
set(REDUCED_HOST_LEFT_OUT
  com/tarvostudio/library/AdMobInterstitialAdsWrapper.java
  com/tarvostudio/library/FacebookWrapper.java)
set(reduced_root ${CMAKE_BINARY_DIR}/generated/reduced-host-java)
set(reduced_sources)
foreach(source ${HOST_JAVA_SOURCES})
  if(source IN_LIST REDUCED_HOST_LEFT_OUT)
    continue()
  endif()
  add_custom_command(OUTPUT ${reduced_root}/${source}
    COMMAND ${CMAKE_COMMAND} -DIN=${HOST_JAVA_ROOT}/${source} -DOUT=${reduced_root}/${source}
            -P ${CMAKE_SOURCE_DIR}/cmake/strip_reduced_host.cmake
    DEPENDS ${HOST_JAVA_ROOT}/${source} ${CMAKE_SOURCE_DIR}/cmake/strip_reduced_host.cmake
    COMMENT "reduced host: ${source}" VERBATIM)
  list(APPEND reduced_sources ${reduced_root}/${source})
endforeach()
add_jar(tovika_host_reduced SOURCES ${reduced_sources} OUTPUT_NAME tovika-host-reduced OUTPUT_DIR ${HOST_JAR_DIR})

file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/generated/java_host_settings.h CONTENT
"#pragma once
// Generated from cmake/java_host.cmake: where the embedded Java VM starts from.

namespace settings {
inline constexpr const char* kJavaVmLibrary = \"${JAVA_JVM_LIBRARY}\";
inline constexpr const char* kJavaHostJar = \"${HOST_JAR_DIR}/tovika-host.jar\";
inline constexpr const char* kReducedJavaHostJar = \"${HOST_JAR_DIR}/tovika-host-reduced.jar\";
inline constexpr const char* kGameLibraryFile = \"$<TARGET_FILE:tovikasayur>\";
inline constexpr const char* kGameLibraryName = \"$<TARGET_FILE_NAME:tovikasayur>\";
}  // namespace settings
")
