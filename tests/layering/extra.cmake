# The include check runs on small trees of its own and on this source tree.
target_compile_definitions(${target} PRIVATE TOVIKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The game library holds the only copy of the platform: nothing linked beside
# it (the harness, the driver, the loopback servers) defines any of it again.
add_test(NAME Layering.OneCopyOfThePlatform
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-one-copy $<TARGET_FILE:tovikasayur>
          $<TARGET_FILE:harness> $<TARGET_FILE:driver> $<TARGET_FILE:loopback>)
