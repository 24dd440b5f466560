# The exercise catalogue's pictures: a generator (a host tool) draws them from the catalogue's
# data at build time into KELVARA_PICTURES_DIR; the window embeds KELVARA_PICTURES_DIR/repdb
# under "/repdb" (KELVARA_PICTURES_STAMP is the build step's output).
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
file(GLOB KELVARA_PICTURES_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(pictures ${KELVARA_PICTURES_SOURCES})
target_link_libraries(pictures PRIVATE PkgConfig::CAIRO PkgConfig::WEBP Threads::Threads)
target_compile_options(pictures PRIVATE -Wall -Wextra)
kelvara_sanitizer_defaults(pictures)

set(KELVARA_CATALOG_DIR ${CMAKE_SOURCE_DIR}/frontend/src/workouts/catalog)
if(KELVARA_REUSE_BUILD)
  set(KELVARA_PICTURES_DIR ${KELVARA_REUSE_BUILD}/pictures CACHE INTERNAL "")
  set(KELVARA_PICTURES_STAMP ${KELVARA_REUSE_BUILD}/pictures.stamp CACHE INTERNAL "")
  add_custom_target(catalog_pictures)
  return()
endif()
set(KELVARA_PICTURES_DIR ${CMAKE_BINARY_DIR}/pictures CACHE INTERNAL "")
set(KELVARA_PICTURES_STAMP ${CMAKE_BINARY_DIR}/pictures.stamp CACHE INTERNAL "")
file(GLOB KELVARA_CATALOG_INPUTS CONFIGURE_DEPENDS ${KELVARA_CATALOG_DIR}/plan/*.ts)
add_custom_command(
  OUTPUT ${KELVARA_PICTURES_STAMP}
  COMMAND pictures --catalog ${KELVARA_CATALOG_DIR} --out ${KELVARA_PICTURES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KELVARA_PICTURES_STAMP}
  DEPENDS pictures ${KELVARA_CATALOG_INPUTS} ${KELVARA_CATALOG_DIR}/muscles.ts ${KELVARA_CATALOG_DIR}/equipment.ts
  COMMENT "Drawing the exercise catalogue's pictures"
  VERBATIM)
add_custom_target(catalog_pictures ALL DEPENDS ${KELVARA_PICTURES_STAMP})
