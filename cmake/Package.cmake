# The Debian package: the executable, its desktop entry and its icon, with the run-time
# libraries as dependencies. Version, identifier, title and icon are the build's facts
# (cmake/Facts.cmake), which the application's configuration record takes too.
if(VINTREL_UNIT_ONLY)
  return()  # no executable to package
endif()

install(TARGETS vintrel RUNTIME DESTINATION bin)

set(_entry "${CMAKE_BINARY_DIR}/package/${VINTREL_IDENTIFIER}.desktop")
file(CONFIGURE OUTPUT "${_entry}" CONTENT [=[
[Desktop Entry]
Type=Application
Name=@VINTREL_TITLE@
Comment=The current weather of a city you choose
Exec=vintrel
Icon=@VINTREL_IDENTIFIER@
Terminal=false
Categories=Utility;
]=] @ONLY)
install(FILES "${_entry}" DESTINATION share/applications)
# The bundle icon is 128 by 128 pixels; the theme name is the identifier, as the entry says.
install(FILES "${CMAKE_SOURCE_DIR}/host/${VINTREL_ICON}"
  DESTINATION share/icons/hicolor/128x128/apps
  RENAME "${VINTREL_IDENTIFIER}.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vintrel)
set(CPACK_PACKAGE_VERSION "${VINTREL_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop app that shows the weather of a saved city")
set(CPACK_PACKAGE_CONTACT "Vintrel maintainers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vintrel_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps turns the libraries the executable links (GTK 4, WebKitGTK 6.0, libbrotli, GLib,
# the C++ runtime) into the packages that provide them on the building system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# Builds the package from this tree and checks what it installs.
if(VINTREL_TESTS)
  find_program(DPKG_DEB_EXECUTABLE dpkg-deb)
  find_program(DESKTOP_FILE_VALIDATE_EXECUTABLE desktop-file-validate)
  if(DPKG_DEB_EXECUTABLE AND DESKTOP_FILE_VALIDATE_EXECUTABLE)
    add_test(NAME package
      COMMAND "${CMAKE_SOURCE_DIR}/tools/check-package.sh" "${CMAKE_CPACK_COMMAND}"
              "${CMAKE_BINARY_DIR}/CPackConfig.cmake" "${CMAKE_BINARY_DIR}/package-test"
              "${VINTREL_VERSION}" "${VINTREL_IDENTIFIER}")
    set_tests_properties(package PROPERTIES TIMEOUT 300)
  else()
    message(STATUS "dpkg-deb or desktop-file-validate not found: the package test is off")
  endif()
endif()
