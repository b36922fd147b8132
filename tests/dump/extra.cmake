# The runner's dump, built from its own source beside the library.
target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tools/tovika/dump.cpp ${CMAKE_SOURCE_DIR}/tools/tovika/node_details.cpp)
