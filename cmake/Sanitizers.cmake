# The sanitizer build (scripts/build-sanitized, clang): AddressSanitizer with leak reports and
# UndefinedBehaviorSanitizer on every target, any finding fatal, plus the fuzz targets of
# host/fuzz. It embeds the front end and the catalogue's pictures that the test build in
# KELVARA_REUSE_BUILD made, instead of making its own.
option(KELVARA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(KELVARA_REUSE_BUILD "" CACHE PATH "Build folder whose front end and pictures this build embeds")

if(KELVARA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Gives a sanitized executable its sanitizer settings and leak suppressions, so that it runs
# the same however it is started (ctest, a test spawning it, by hand).
function(kelvara_sanitizer_defaults target)
  if(KELVARA_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host/sanitizers/default_options.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/sanitizers)
  endif()
endfunction()

if(KELVARA_SANITIZE)
  set(suppressions_file ${CMAKE_SOURCE_DIR}/host/sanitizers/lsan.supp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suppressions_file})
  file(READ ${suppressions_file} KELVARA_LSAN_SUPPRESSIONS)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/sanitizers/lsan_suppressions.inc
       CONTENT "R\"kelvara(@KELVARA_LSAN_SUPPRESSIONS@)kelvara\"\n" @ONLY)
endif()
