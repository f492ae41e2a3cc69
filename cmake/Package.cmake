# The Debian package: the executable, its desktop entry, its icons, its AppStream metainfo,
# manual page, copyright file and changelog, with the run-time libraries as dependencies.
# Version, identifier and title are the build's facts (cmake/Facts.cmake), which the
# application's configuration record takes too; the icons are drawn from packaging/icon.svg.
if(VINTREL_UNIT_ONLY)
  return()  # no executable to package
endif()

# The executable's name: the desktop entry runs it, the manual page is named for it, and GTK
# takes the window's X11 class (WM_CLASS "vintrel", "vintrel") and its Wayland application id
# from it, so it is also the entry's StartupWMClass.
set(VINTREL_PROGRAM vintrel)
set(VINTREL_HOMEPAGE "https://quorvex.com/vintrel/")
set(VINTREL_MAINTAINER "Vintrel maintainers <vintrel@quorvex.com>")
# The one-line summary of the desktop entry and the software centres.
set(VINTREL_SUMMARY "The current weather of a city you choose")
set(CPACK_PACKAGE_NAME vintrel)

include(cmake/PackageFiles.cmake)

install(TARGETS vintrel RUNTIME DESTINATION bin)

# The entry before translation (Translations.cmake adds the translated keys). StartupNotify: the
# launcher hands the program its activation token and shows that it is starting until the
# window is up; the first window answers the token (host/shell/src/activation_token.h).
# DBusActivatable: the application is one instance on the session bus, so a launcher may start
# and raise it through the bus; Exec stays for those that do not.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/package/untranslated/${VINTREL_IDENTIFIER}.desktop"
  CONTENT [=[
[Desktop Entry]
Type=Application
Name=@VINTREL_TITLE@
GenericName=Weather
Comment=@VINTREL_SUMMARY@
Keywords=weather;forecast;temperature;humidity;wind;city;
Exec=@VINTREL_PROGRAM@
Icon=@VINTREL_IDENTIFIER@
Terminal=false
Categories=Utility;
StartupNotify=true
StartupWMClass=@VINTREL_PROGRAM@
DBusActivatable=true
]=] @ONLY)
# The launcher of a DBusActivatable entry asks the session bus for the application by its
# identifier; the bus starts it from this file when it is not running yet. Written at install
# time, so that Exec names the executable under the prefix it is installed to.
string(CONFIGURE [=[
  set(_services "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/dbus-1/services")
  file(WRITE "${_services}/@VINTREL_IDENTIFIER@.service"
    "[D-BUS Service]\nName=@VINTREL_IDENTIFIER@\nExec=${CMAKE_INSTALL_PREFIX}/bin/@VINTREL_PROGRAM@\n")
]=] _service_code @ONLY)
install(CODE "${_service_code}")
include(cmake/Translations.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION "${VINTREL_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop app that shows the weather of a saved city")
set(CPACK_PACKAGE_DESCRIPTION "${VINTREL_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${VINTREL_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VINTREL_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vintrel_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps turns the libraries the executable links (GTK 3, WebKitGTK 4.1, libbrotli, GLib,
# the C++ runtime) into the packages that provide them on the building system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# Builds the package from this tree and checks what it installs.
if(VINTREL_TESTS)
  set(_tools dpkg-deb desktop-file-validate appstreamcli lintian hardening-check objdump Xvfb
             xdotool xprop)
  set(_missing)
  foreach(_tool IN LISTS _tools)
    find_program(_found_${_tool} ${_tool})
    if(NOT _found_${_tool})
      list(APPEND _missing ${_tool})
    endif()
  endforeach()
  if(NOT _missing)
    add_test(NAME package
      COMMAND "${CMAKE_SOURCE_DIR}/tools/check-package.sh" "${CMAKE_CPACK_COMMAND}"
              "${CMAKE_BINARY_DIR}/CPackConfig.cmake" "${CMAKE_BINARY_DIR}/package-test"
              "${VINTREL_VERSION}" "${VINTREL_IDENTIFIER}" "${VINTREL_TITLE}")
    set_tests_properties(package PROPERTIES TIMEOUT 300)
  else()
    list(JOIN _missing ", " _missing)
    message(STATUS "not found: ${_missing}; the package test is off")
  endif()
endif()
