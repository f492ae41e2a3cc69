# The translations, one catalogue po/LANG.po for each language of po/LINGUAS, all made from the
# messages of po/vintrel.pot (`cmake --build BUILD --target pot` collects them anew). Each is
# compiled into the shell's catalogue share/locale/LANG/LC_MESSAGES/vintrel.mo, and the desktop
# entry and the metainfo take their translated keys and elements from the same catalogues.
# Included by Package.cmake once the untranslated entry and metainfo are in package/untranslated/.
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
set(_po "${CMAKE_SOURCE_DIR}/po")
set(_untranslated "${CMAKE_BINARY_DIR}/package/untranslated")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_po}/LINGUAS")
file(STRINGS "${_po}/LINGUAS" VINTREL_LANGUAGES REGEX "^[^#]")

set(_catalogues)
set(_made)
foreach(_lang IN LISTS VINTREL_LANGUAGES)
  set(_dir "${CMAKE_BINARY_DIR}/locale/${_lang}/LC_MESSAGES")
  add_custom_command(OUTPUT "${_dir}/${VINTREL_TEXT_DOMAIN}.mo"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_dir}"
    COMMAND "${MSGFMT_EXECUTABLE}" --check --check-accelerators=_
            -o "${_dir}/${VINTREL_TEXT_DOMAIN}.mo" "${_po}/${_lang}.po"
    DEPENDS "${_po}/${_lang}.po"
    VERBATIM)
  install(FILES "${_dir}/${VINTREL_TEXT_DOMAIN}.mo"
    DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/${_lang}/LC_MESSAGES")
  list(APPEND _catalogues "${_po}/${_lang}.po")
  list(APPEND _made "${_dir}/${VINTREL_TEXT_DOMAIN}.mo")
endforeach()

# The entry's own name stays as it is (the template has no message for it); its summary, generic
# name and keywords are translated.
set(_entry "${CMAKE_BINARY_DIR}/package/${VINTREL_IDENTIFIER}.desktop")
add_custom_command(OUTPUT "${_entry}"
  COMMAND "${MSGFMT_EXECUTABLE}" --desktop
          "--template=${_untranslated}/${VINTREL_IDENTIFIER}.desktop" -d "${_po}" -o "${_entry}"
  DEPENDS "${_untranslated}/${VINTREL_IDENTIFIER}.desktop" "${_po}/LINGUAS" ${_catalogues}
  VERBATIM)
set(_metainfo "${CMAKE_BINARY_DIR}/package/${VINTREL_IDENTIFIER}.metainfo.xml")
add_custom_command(OUTPUT "${_metainfo}"
  COMMAND "${MSGFMT_EXECUTABLE}" --xml
          "--template=${_untranslated}/${VINTREL_IDENTIFIER}.metainfo.xml" -d "${_po}"
          -o "${_metainfo}"
  DEPENDS "${_untranslated}/${VINTREL_IDENTIFIER}.metainfo.xml" "${_po}/LINGUAS" ${_catalogues}
  VERBATIM)
add_custom_target(vintrel_translations ALL DEPENDS ${_made} "${_entry}" "${_metainfo}")
install(FILES "${_entry}" DESTINATION share/applications)
install(FILES "${_metainfo}" DESTINATION share/metainfo)

set(_collect "${CMAKE_SOURCE_DIR}/tools/update-pot.sh" "${_untranslated}" "${VINTREL_VERSION}")
add_custom_target(pot COMMAND ${_collect} "${_po}/${VINTREL_TEXT_DOMAIN}.pot" VERBATIM)
# Every catalogue translates every message the sources have now, and the template lists them.
if(VINTREL_TESTS)
  add_test(NAME translations
    COMMAND "${CMAKE_SOURCE_DIR}/tools/check-translations.sh" ${_collect})
endif()
