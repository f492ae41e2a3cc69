# What the package installs beside the executable and its desktop entry, made from packaging/:
# the icons, all drawn from packaging/icon.svg, the AppStream metainfo, the manual page, the
# machine-readable copyright file and the changelog. Included by Package.cmake, which
# sets the identity values used here.
set(_packaging "${CMAKE_SOURCE_DIR}/packaging")
set(_out "${CMAKE_BINARY_DIR}/package")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${_packaging}/changelog" "${_packaging}/description.txt" "${CMAKE_SOURCE_DIR}/LICENSE")

# The project is its own upstream, so the package is a native one (its version is the
# application's, with no Debian revision) and its changelog is changelog.gz. The newest entry
# is this release: its version must be the application's, and its date is the release date.
file(READ "${_packaging}/changelog" _changelog)
if(NOT _changelog MATCHES "^vintrel \\(([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with an entry 'vintrel (VERSION)'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VINTREL_VERSION)
  message(FATAL_ERROR "the newest entry of packaging/changelog is for ${CMAKE_MATCH_1}, "
                      "not ${VINTREL_VERSION}: add one for this version")
endif()
if(NOT _changelog MATCHES "\n -- [^\n]+  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "the newest entry of packaging/changelog has no trailer line with a date")
endif()
set(_day "${CMAKE_MATCH_1}")
set(_year "${CMAKE_MATCH_3}")
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months "${CMAKE_MATCH_2}" _month)
if(_month EQUAL -1)
  message(FATAL_ERROR "the date of the newest entry of packaging/changelog has no month")
endif()
math(EXPR _month "${_month} + 1")
foreach(_part _day _month)
  string(LENGTH "${${_part}}" _length)
  if(_length EQUAL 1)
    set(${_part} "0${${_part}}")
  endif()
endforeach()
set(VINTREL_RELEASE_DATE "${_year}-${_month}-${_day}")

# One description for the package, the software centres and the manual page; paragraphs are
# separated by an empty line.
file(READ "${_packaging}/description.txt" VINTREL_DESCRIPTION)
string(STRIP "${VINTREL_DESCRIPTION}" VINTREL_DESCRIPTION)
string(REPLACE "&" "&amp;" VINTREL_DESCRIPTION_XML "${VINTREL_DESCRIPTION}")
string(REPLACE "<" "&lt;" VINTREL_DESCRIPTION_XML "${VINTREL_DESCRIPTION_XML}")
string(REPLACE "\n\n" "</p>\n    <p>" VINTREL_DESCRIPTION_XML "${VINTREL_DESCRIPTION_XML}")
string(REPLACE "\\" "\\e" VINTREL_DESCRIPTION_ROFF "${VINTREL_DESCRIPTION}")
string(REPLACE "“" "\\(lq" VINTREL_DESCRIPTION_ROFF "${VINTREL_DESCRIPTION_ROFF}")
string(REPLACE "”" "\\(rq" VINTREL_DESCRIPTION_ROFF "${VINTREL_DESCRIPTION_ROFF}")
string(REPLACE "\n\n" "\n.PP\n" VINTREL_DESCRIPTION_ROFF "${VINTREL_DESCRIPTION_ROFF}")

# The copyright file carries the LICENSE file's notice and text, in the copyright format's
# layout: indented by one space, an empty line written as " .".
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" _license)
if(NOT _license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR HOLDER' before its text")
endif()
set(VINTREL_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" VINTREL_EXPAT_TEXT)
string(REPLACE "\n\n" "\n.\n" VINTREL_EXPAT_TEXT "${VINTREL_EXPAT_TEXT}")
string(REPLACE "\n" "\n " VINTREL_EXPAT_TEXT " ${VINTREL_EXPAT_TEXT}")

# Before translation; Translations.cmake writes and installs the translated metainfo.
configure_file("${_packaging}/metainfo.xml.in"
  "${_out}/untranslated/${VINTREL_IDENTIFIER}.metainfo.xml" @ONLY)
configure_file("${_packaging}/copyright.in" "${_out}/copyright" @ONLY)
configure_file("${_packaging}/vintrel.1.in" "${_out}/${VINTREL_PROGRAM}.1" @ONLY)
configure_file("${_packaging}/changelog" "${_out}/changelog" COPYONLY)

# Debian wants the manual page and the changelog compressed at the highest level, without a
# time stamp in the header.
set(_made)
foreach(_file "${VINTREL_PROGRAM}.1" changelog)
  add_custom_command(OUTPUT "${_out}/${_file}.gz"
    COMMAND gzip -9nkf "${_file}"
    DEPENDS "${_out}/${_file}"
    WORKING_DIRECTORY "${_out}"
    VERBATIM)
  list(APPEND _made "${_out}/${_file}.gz")
endforeach()

find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert REQUIRED)
set(VINTREL_ICON_SIZES 16 32 48 64 128 256)
foreach(_size IN LISTS VINTREL_ICON_SIZES)
  set(_dir "${_out}/icons/${_size}x${_size}")
  add_custom_command(OUTPUT "${_dir}/${VINTREL_IDENTIFIER}.png"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_dir}"
    COMMAND "${RSVG_CONVERT_EXECUTABLE}" --width=${_size} --height=${_size}
            "--output=${_dir}/${VINTREL_IDENTIFIER}.png" "${_packaging}/icon.svg"
    DEPENDS "${_packaging}/icon.svg"
    VERBATIM)
  list(APPEND _made "${_dir}/${VINTREL_IDENTIFIER}.png")
  install(FILES "${_dir}/${VINTREL_IDENTIFIER}.png"
    DESTINATION "share/icons/hicolor/${_size}x${_size}/apps")
endforeach()
add_custom_target(vintrel_package_files ALL DEPENDS ${_made})

install(FILES "${_packaging}/icon.svg" DESTINATION share/icons/hicolor/scalable/apps
  RENAME "${VINTREL_IDENTIFIER}.svg")
install(FILES "${_out}/${VINTREL_PROGRAM}.1.gz" DESTINATION share/man/man1)
install(FILES "${_out}/copyright" "${_out}/changelog.gz"
  DESTINATION "share/doc/${CPACK_PACKAGE_NAME}")
