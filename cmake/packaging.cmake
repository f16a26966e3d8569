# The desktop side of an installed game and the Debian package made from it.
#
#   cmake --install <build> --prefix /usr     lays out the tree
#   cpack -G DEB   (in <build>)               hibari2_<version>-<revision>_<arch>.deb
#   tools/package                             both, then lintian on the package
#
# Every desktop file carries the one id below: the .desktop entry, the AppStream
# data, the icon and the save-file type.
set(HIBARI_APP_ID jp.hibaridou.hibari2)
set(HIBARI_ICON_SIZES 16 22 24 32 48 64 128 256)
set(dist ${PROJECT_SOURCE_DIR}/dist)

# dist/changelog is the release history in Debian's form. Its newest entry gives
# the package's revision and the release date (AppStream's release, the manual
# pages' date), and must be for the project's version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dist}/changelog)
file(STRINGS ${dist}/changelog changelog_lines)
list(GET changelog_lines 0 newest)
if(NOT newest MATCHES "^hibari2 \\(([^)]+)-([0-9]+)\\) ")
  message(FATAL_ERROR "dist/changelog: the first line is not an entry "
                      "'hibari2 (VERSION-REVISION) ...': ${newest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/changelog: the newest entry is for ${CMAKE_MATCH_1}, the project is "
                      "${PROJECT_VERSION}; add an entry for this version")
endif()
set(HIBARI_DEBIAN_REVISION ${CMAKE_MATCH_2})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(release_date "")
foreach(line IN LISTS changelog_lines)
  # " -- NAME <MAIL>  Sun, 13 Dec 2026 12:00:00 +0000"
  set(nn "([0-9][0-9])")
  if(line MATCHES "^ -- .+  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9]+) ${nn}:${nn}:${nn} ([+-])${nn}${nn}$")
    set(d ${CMAKE_MATCH_1})
    list(FIND months ${CMAKE_MATCH_2} m)
    set(y ${CMAKE_MATCH_3})
    math(EXPR clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}
                     - (${CMAKE_MATCH_7}1) * (${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    if(m LESS 0)
      break()
    endif()
    math(EXPR m "${m} + 1")
    math(EXPR release_date "${y} * 10000 + ${m} * 100 + ${d}")
    string(REGEX REPLACE "^(....)(..)(..)$" "\\1-\\2-\\3" release_date ${release_date})
    # Seconds since 1970 (days from the civil date, March-based years).
    if(m LESS_EQUAL 2)
      math(EXPR y "${y} - 1")
      math(EXPR m "${m} + 9")
    else()
      math(EXPR m "${m} - 3")
    endif()
    math(EXPR yoe "${y} % 400")
    math(EXPR days "(${y} / 400) * 146097 + ${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100
                    + (153 * ${m} + 2) / 5 + ${d} - 1 - 719468")
    math(EXPR HIBARI_RELEASE_EPOCH "${days} * 86400 + ${clock}")
    break()
  endif()
endforeach()
if(release_date STREQUAL "")
  message(FATAL_ERROR "dist/changelog: the newest entry has no line "
                      "' -- NAME <MAIL>  Day, DD Mon YYYY HH:MM:SS +ZZZZ'")
endif()
set(HIBARI_RELEASE_DATE ${release_date})

find_program(GZIP gzip REQUIRED)

# Manual pages, made from each program's --help by help2man so that they say what
# the program says; the sections --help does not hold (files, environment,
# examples) come from dist/<program>.h2m.in. --help answers without a display.
option(HIBARI_MAN_PAGES "Make the manual pages from the programs' --help (needs help2man)" ON)
set(HIBARI_MAN_PAGE_FILES "")
if(HIBARI_MAN_PAGES)
  find_program(HELP2MAN help2man)
  if(NOT HELP2MAN)
    message(FATAL_ERROR "The manual pages are made with help2man: apt-get install help2man "
                        "(or configure with -DHIBARI_MAN_PAGES=OFF to build without them)")
  endif()
  set(HIBARI_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/hibari2)
  set(man_programs hibari2-sim "play the bookshop game without a window")
  if(HIBARI_BUILD_GAME)
    list(APPEND man_programs hibari2 "run a small second-hand bookshop")
  endif()
  while(man_programs)
    list(POP_FRONT man_programs program summary)
    configure_file(${dist}/${program}.h2m.in ${PROJECT_BINARY_DIR}/man/${program}.h2m @ONLY)
    set(page ${PROJECT_BINARY_DIR}/man/${program}.6)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SOURCE_DATE_EPOCH=${HIBARI_RELEASE_EPOCH}
              ${HELP2MAN} --no-info --locale=C.UTF-8 --section=6 --manual=Games --name=${summary}
              --version-string=${PROJECT_VERSION} --include=${PROJECT_BINARY_DIR}/man/${program}.h2m
              --output=${page} $<TARGET_FILE:${program}>
      COMMAND ${GZIP} -9nf ${page}
      DEPENDS ${program} ${PROJECT_BINARY_DIR}/man/${program}.h2m
      COMMENT "Manual page ${program}(6)"
      VERBATIM)
    list(APPEND HIBARI_MAN_PAGE_FILES ${page}.gz)
  endwhile()
  add_custom_target(man_pages ALL DEPENDS ${HIBARI_MAN_PAGE_FILES})
  install(FILES ${HIBARI_MAN_PAGE_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

# share/doc/hibari2: the copyright file and the changelog, compressed as Debian
# keeps it.
set(changelog ${PROJECT_BINARY_DIR}/doc/changelog.Debian)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${dist}/changelog ${changelog}
  COMMAND ${GZIP} -9nf ${changelog}
  DEPENDS ${dist}/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${dist}/copyright ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${dist}/hibari2.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME hibari2)

if(HIBARI_BUILD_GAME)
  install(FILES ${dist}/${HIBARI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dist}/${HIBARI_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${HIBARI_APP_ID}.xml)
  foreach(size IN LISTS HIBARI_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${HIBARI_APP_ID}.png)
  endforeach()

  configure_file(${dist}/${HIBARI_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/${HIBARI_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${HIBARI_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Stripped programs also lose the compiler's .comment and .note sections, as
# Debian's packaging tools strip them.
set(stripped hibari2-sim)
if(HIBARI_BUILD_GAME)
  list(APPEND stripped hibari2)
endif()
foreach(program IN LISTS stripped)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
endforeach()

# The Debian package. Library dependencies come from the binaries
# (dpkg-shlibdeps); the rest are loaded at run time and cannot be seen there:
# the Japanese font the windows are drawn with and Qt's platform plugins.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hibari2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${HIBARI_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "Hibaridou")
set(CPACK_PACKAGE_CONTACT "Hibaridou <games@hibaridou.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bookshop business simulation game")
# Lines of at most 79 characters, for 80-column terminals.
set(CPACK_PACKAGE_DESCRIPTION
    "The Hibaridou 2 (The ヒバリ堂 弐) is a single-player business simulation:
run a small second-hand bookshop, add shelves, buy the books customers bring
in, hire part-timers, advertise, rent and buy floors, and watch the accounts.
The game plays in Japanese or in English.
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
