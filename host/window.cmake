# The window executable `kelvara`, its embedded assets and the asset generator.

# Build-time generator of the asset table (a host tool).
add_executable(embedgen tools/embedgen.cpp)
target_link_libraries(embedgen PRIVATE PkgConfig::BROTLI Threads::Threads)
kelvara_sanitizer_defaults(embedgen)

# Folders embedded under the site root, as PREFIX=FOLDER; what the build produces them
# from goes in KELVARA_ASSET_DEPENDS (files below the folders are tracked by a depfile).
set(KELVARA_ASSET_ROOTS "/=${KELVARA_FRONTEND_DIST}" "/repdb=${KELVARA_PICTURES_DIR}/repdb")
set(KELVARA_ASSET_DEPENDS ${KELVARA_FRONTEND_STAMP} ${KELVARA_PICTURES_STAMP})

set(KELVARA_ASSET_DIR ${CMAKE_CURRENT_BINARY_DIR}/assets)
add_custom_command(
  OUTPUT ${KELVARA_ASSET_DIR}/assets_index.cpp ${KELVARA_ASSET_DIR}/assets_blob.S ${KELVARA_ASSET_DIR}/assets.bin
  COMMAND embedgen --out-dir ${KELVARA_ASSET_DIR} --quality $<IF:$<CONFIG:Release>,11,5>
          --depfile ${KELVARA_ASSET_DIR}/assets.d ${KELVARA_ASSET_ROOTS}
  DEPENDS embedgen ${KELVARA_ASSET_DEPENDS}
  DEPFILE ${KELVARA_ASSET_DIR}/assets.d
  COMMENT "Embedding the front end's assets"
  VERBATIM)
# The assembler does not tell CMake about the file that .incbin reads.
set_source_files_properties(${KELVARA_ASSET_DIR}/assets_blob.S PROPERTIES OBJECT_DEPENDS ${KELVARA_ASSET_DIR}/assets.bin)
add_library(kelvara_assets STATIC ${KELVARA_ASSET_DIR}/assets_index.cpp ${KELVARA_ASSET_DIR}/assets_blob.S)
target_link_libraries(kelvara_assets PUBLIC kelvara_core)

# The 32x32 RGBA window icon, linked in the same way.
set(KELVARA_WINDOW_ICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/window-icon-32.rgba)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/window_icon.S CONTENT [[
  .section .rodata.kelvara_window_icon,"a"
  .global kelvara_window_icon
  .type kelvara_window_icon, @object
  .balign 16
kelvara_window_icon:
  .incbin "@KELVARA_WINDOW_ICON@"
  .global kelvara_window_icon_end
kelvara_window_icon_end:
  .size kelvara_window_icon, .-kelvara_window_icon
  .section .note.GNU-stack,"",@progbits
]] @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/window_icon.S PROPERTIES OBJECT_DEPENDS ${KELVARA_WINDOW_ICON})

file(GLOB_RECURSE KELVARA_WINDOW_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/app/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/webview/*.cpp)
list(REMOVE_ITEM KELVARA_WINDOW_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/src/app/host_core.cpp)
add_executable(kelvara src/main.cpp ${KELVARA_WINDOW_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/window_icon.S)
target_link_libraries(kelvara PRIVATE kelvara_assets kelvara_core PkgConfig::GTK)
kelvara_sanitizer_defaults(kelvara)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_definitions(kelvara PRIVATE KELVARA_DEVELOPER_EXTRAS=1)
endif()
