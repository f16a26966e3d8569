# Installs the build into STAGE (as DESTDIR, prefix PREFIX) and checks what a
# desktop needs of it: the programs, the data files where the game looks for
# them, an icon of every size, and desktop entry, AppStream data and save-file
# type that name each other and the installed files correctly; and what a
# package needs: the manual pages (MAN_PAGES "" when the build makes none), the
# copyright file and the changelog.
#   cmake -DBUILD_DIR= -DSTAGE= -DPREFIX= -DAPP_ID= -DICON_SIZES= -DBINDIR= -DDATADIR=
#         -DDATA_FROM_BIN= -DMANDIR= -DDOCDIR= -DMAN_PAGES= -DVERSION= -P check_install.cmake
cmake_policy(VERSION 3.25)
set(errors "")
macro(fail msg)
  string(APPEND errors "  ${msg}\n")
endmacro()

file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
set(root ${STAGE}${PREFIX})
set(share ${root}/${DATADIR})

foreach(program hibari2 hibari2-sim)
  if(NOT EXISTS ${root}/${BINDIR}/${program} OR IS_DIRECTORY ${root}/${BINDIR}/${program})
    fail("no ${BINDIR}/${program}")
  endif()
endforeach()

# The game looks for its data at this path relative to itself.
foreach(file Title1.rle gold.wav saiban.wav)
  if(NOT EXISTS ${root}/${BINDIR}/${DATA_FROM_BIN}/${file})
    fail("${file} is not at ${BINDIR}/${DATA_FROM_BIN}, where the game looks")
  endif()
endforeach()

# Icons: a PNG of the named size in each folder (width and height from the header).
foreach(size IN LISTS ICON_SIZES)
  set(icon ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    fail("no ${size}x${size} icon")
    continue()
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 magic)
  string(SUBSTRING "${header}" 32 8 w)
  string(SUBSTRING "${header}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
    fail("${size}x${size} icon is not a ${size} x ${size} PNG (${w} x ${h})")
  endif()
endforeach()

foreach(page IN LISTS MAN_PAGES)
  if(NOT EXISTS ${root}/${MANDIR}/man6/${page}.6.gz)
    fail("no manual page ${MANDIR}/man6/${page}.6.gz")
  endif()
endforeach()
foreach(file copyright changelog.Debian.gz)
  if(NOT EXISTS ${root}/${DOCDIR}/${file})
    fail("no ${DOCDIR}/${file}")
  endif()
endforeach()
if(EXISTS ${root}/${DOCDIR}/copyright)
  file(STRINGS ${root}/${DOCDIR}/copyright format LIMIT_COUNT 1)
  if(NOT format STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
    fail("${DOCDIR}/copyright is not in the machine-readable format: ${format}")
  endif()
endif()

set(desktop ${share}/applications/${APP_ID}.desktop)
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
set(mime ${share}/mime/packages/${APP_ID}.xml)
foreach(f ${desktop} ${metainfo} ${mime})
  if(NOT EXISTS ${f})
    fail("no ${f}")
  endif()
endforeach()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "installed tree in ${STAGE}:\n${errors}")
endif()

file(READ ${desktop} entry)
file(READ ${metainfo} component)
file(READ ${mime} types)

if(NOT entry MATCHES "\nIcon=${APP_ID}\n")
  fail("desktop entry: Icon is not ${APP_ID}")
endif()
if(entry MATCHES "\nExec=([^ \n]+) %f\n")
  if(NOT EXISTS ${root}/${BINDIR}/${CMAKE_MATCH_1})
    fail("desktop entry: Exec names ${CMAKE_MATCH_1}, which is not installed")
  endif()
else()
  fail("desktop entry: Exec does not take a file (%f)")
endif()
# Every type the entry opens is defined by the installed type file.
if(entry MATCHES "\nMimeType=([^\n]*)\n")
  # The value's own ';' separators make it a CMake list.
  set(entry_types "${CMAKE_MATCH_1}")
  foreach(t IN LISTS entry_types)
    if(t STREQUAL "")
      continue()
    endif()
    if(NOT types MATCHES "<mime-type type=\"${t}\">")
      fail("desktop entry opens ${t}, which the type file does not define")
    endif()
  endforeach()
else()
  fail("desktop entry: no MimeType")
endif()
if(NOT types MATCHES "<glob pattern=\"\\*\\.hr2\"/>")
  fail("type file: no *.hr2 pattern")
endif()

if(NOT component MATCHES "<id>${APP_ID}</id>")
  fail("metainfo: id is not ${APP_ID}")
endif()
if(NOT component MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  fail("metainfo: does not launch ${APP_ID}.desktop")
endif()
# The project has no address for pictures, so software centres are given none
# rather than one that does not answer.
if(component MATCHES "<image")
  fail("metainfo: names a picture by address")
endif()
if(NOT component MATCHES "<release version=\"${VERSION}\" date=\"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\"")
  fail("metainfo: no release entry with a date for ${VERSION}")
endif()
# Software centres ignore an attribute they do not know, so a misspelt one
# rates the game as having none of it; the validator does not look.
set(oars_ids violence-cartoon violence-fantasy violence-realistic violence-bloodshed
    violence-sexual violence-desecration violence-slavery violence-worship drugs-alcohol
    drugs-narcotics drugs-tobacco sex-nudity sex-themes sex-homosexuality sex-prostitution
    sex-adultery sex-appearance language-profanity language-humor language-discrimination
    money-advertising money-gambling money-purchasing social-chat social-audio
    social-contacts social-info social-location)
if(NOT component MATCHES "<content_rating type=\"oars-1.1\">")
  fail("metainfo: no OARS 1.1 content rating")
endif()
string(REGEX MATCHALL "<content_attribute id=\"[^\"]*\">[^<]*<" attributes "${component}")
foreach(a IN LISTS attributes)
  string(REGEX REPLACE "<content_attribute id=\"([^\"]*)\">([^<]*)<" "\\1;\\2" a "${a}")
  list(GET a 0 id)
  list(GET a 1 value)
  if(NOT id IN_LIST oars_ids)
    fail("metainfo: '${id}' is not an OARS 1.1 attribute")
  endif()
  if(NOT value MATCHES "^(none|mild|moderate|intense)$")
    fail("metainfo: ${id} is '${value}', not none, mild, moderate or intense")
  endif()
endforeach()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "installed tree in ${STAGE}:\n${errors}")
endif()
message(STATUS "installed tree in ${STAGE} is complete")
