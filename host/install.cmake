# `cmake --install <build> --prefix <prefix>`: the executable, a desktop entry named after
# the application id and the icon in the theme sizes, so the desktop lists the app.
include(GNUInstallDirs)
install(TARGETS kelvara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The entry names the executable by its full path, which is known only when installing
# (`--prefix` may differ from the configured prefix).
install(CODE "
  set(KELVARA_IDENTIFIER ${KELVARA_IDENTIFIER})
  set(KELVARA_INSTALLED_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kelvara\")
  configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/resources/kelvara.desktop.in\"
                 \"${CMAKE_CURRENT_BINARY_DIR}/install/${KELVARA_IDENTIFIER}.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_CURRENT_BINARY_DIR}/install/${KELVARA_IDENTIFIER}.desktop\")
")

foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/kelvara-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KELVARA_IDENTIFIER}.png)
endforeach()

# Refresh the desktop's caches when installing straight into a prefix (not into a package root).
install(CODE "
  if(NOT \"\$ENV{DESTDIR}\")
    find_program(KELVARA_ICON_CACHE_TOOL gtk-update-icon-cache)
    find_program(KELVARA_DESKTOP_DB_TOOL update-desktop-database)
    set(icons \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor\")
    if(KELVARA_ICON_CACHE_TOOL AND EXISTS \"\${icons}/index.theme\")
      execute_process(COMMAND \${KELVARA_ICON_CACHE_TOOL} -q -t \"\${icons}\")
    endif()
    if(KELVARA_DESKTOP_DB_TOOL)
      execute_process(COMMAND \${KELVARA_DESKTOP_DB_TOOL} -q \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    endif()
  endif()
")

add_test(NAME install_layout
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install_layout_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                 ${KELVARA_IDENTIFIER} $<TARGET_FILE:kelvara>)
