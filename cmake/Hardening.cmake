# Debian's hardening flags for every optimised build (a debug build, and so the sanitizer runs,
# keeps its own): stack protector, fortified libc calls, stack clash and control-flow protection,
# a position-independent executable, and read-only relocations bound at start. They come from
# dpkg-buildflags where it is installed, so a distribution's settings (DEB_BUILD_MAINT_OPTIONS,
# DEB_CXXFLAGS_APPEND and the like) apply; the build type keeps deciding optimisation and debug
# information, and the source paths are mapped by the root project.
option(VINTREL_HARDENING "Build optimised builds with the distribution's hardening flags" ON)
if(NOT VINTREL_HARDENING OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
if(DPKG_BUILDFLAGS_EXECUTABLE)
  foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              "${DPKG_BUILDFLAGS_EXECUTABLE}" --get ${_kind}
      OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^-(g|O[0-9s]?|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(_hardening_${_kind} ${_flags})
  endforeach()
else()
  set(_hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
  set(_hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(_hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()
# Newer releases of dpkg add these two on amd64; Debian 12's does not yet.
foreach(_flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "HAVE${_flag}" _have)
  if(NOT _flag IN_LIST _hardening_CXXFLAGS)
    check_cxx_compiler_flag(${_flag} ${_have})
    if(${_have})
      list(APPEND _hardening_CXXFLAGS ${_flag})
    endif()
  endif()
endforeach()

add_compile_options(${_hardening_CPPFLAGS} ${_hardening_CXXFLAGS})
add_link_options(${_hardening_LDFLAGS})
list(JOIN _hardening_CPPFLAGS " " _cpp)
list(JOIN _hardening_CXXFLAGS " " _cxx)
list(JOIN _hardening_LDFLAGS " " _ld)
message(STATUS "hardening: ${_cpp} ${_cxx}; linking ${_ld}")
