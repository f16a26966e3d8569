# The desktop side of an installed game and the Debian package made from it.
#
#   cmake --install <build> --prefix /usr     lays out the tree
#   cpack -G DEB   (in <build>)               hibari2_<version>_<arch>.deb
#
# Every desktop file carries the one id below: the .desktop entry, the AppStream
# data, the icon and the save-file type.
set(HIBARI_APP_ID jp.hibaridou.hibari2)
set(HIBARI_ICON_SIZES 16 22 24 32 48 64 128 256)

if(HIBARI_BUILD_GAME)
  set(dist ${PROJECT_SOURCE_DIR}/dist)
  install(FILES ${dist}/${HIBARI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dist}/${HIBARI_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${HIBARI_APP_ID}.xml)
  foreach(size IN LISTS HIBARI_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${HIBARI_APP_ID}.png)
  endforeach()

  # The screenshot's size is read from the picture, so retaking it needs no edit here.
  set(HIBARI_SCREENSHOT_SIZE "")
  set(screenshot ${PROJECT_SOURCE_DIR}/docs/screenshot.png)
  if(EXISTS ${screenshot})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${screenshot})
    file(READ ${screenshot} png_size OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${png_size} 0 8 w)
    string(SUBSTRING ${png_size} 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    set(HIBARI_SCREENSHOT_SIZE " width=\"${w}\" height=\"${h}\"")
  endif()
  configure_file(${dist}/${HIBARI_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/${HIBARI_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${HIBARI_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package. Library dependencies come from the binaries
# (dpkg-shlibdeps); the rest are loaded at run time and cannot be seen there:
# the Japanese font the windows are drawn with and Qt's platform plugins.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hibari2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Hibaridou")
set(CPACK_PACKAGE_CONTACT "Hibaridou <games@hibaridou.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bookshop business simulation game")
set(CPACK_PACKAGE_DESCRIPTION
    "The Hibaridou 2 (The ヒバリ堂 弐) is a single-player business simulation: run a small
second-hand bookshop, add shelves, buy the books customers bring in, hire part-timers,
advertise, rent and buy floors, and watch the accounts. The game is in Japanese.
.
Also contains hibari2-sim, a runner that plays the same rules without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://hibaridou.jp/hibari2/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins")
# Qt's own buttons and dialogs in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
