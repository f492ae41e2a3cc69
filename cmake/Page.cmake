# Builds the page: npm packages from the committed lock (node_modules/ is the one thing written
# into the checkout), then the static export, made in this build tree's own copy of the page
# project (page/) so that Next's caches and export stay here and build trees never share them.
find_program(NPM_EXECUTABLE npm REQUIRED)
find_program(NODE_EXECUTABLE node REQUIRED)

set(VINTREL_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(_npm_stamp "${CMAKE_SOURCE_DIR}/node_modules/.package-lock.json")

add_custom_command(
  OUTPUT "${_npm_stamp}"
  COMMAND "${NPM_EXECUTABLE}" ci --no-audit --no-fund --loglevel=error
  DEPENDS "${CMAKE_SOURCE_DIR}/package.json" "${CMAKE_SOURCE_DIR}/package-lock.json"
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  COMMENT "Installing the page's npm packages"
  VERBATIM)

# The settings travel in a file of their own, so no command line (and no build log) shows the key.
set(_settings "${CMAKE_BINARY_DIR}/page-settings.env")
file(CONFIGURE OUTPUT "${_settings}"
  CONTENT "VINTREL_WEATHER_BASE_URL=${VINTREL_WEATHER_BASE_URL}\nVINTREL_WEATHER_API_KEY=${VINTREL_WEATHER_API_KEY}\n"
  @ONLY)
file(CHMOD "${_settings}" PERMISSIONS OWNER_READ OWNER_WRITE)

file(GLOB_RECURSE _page_sources CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/app/*" "${CMAKE_SOURCE_DIR}/components/*" "${CMAKE_SOURCE_DIR}/lib/*"
  "${CMAKE_SOURCE_DIR}/public/*" "${CMAKE_SOURCE_DIR}/scripts/*")
set(_page_config next.config.js tailwind.config.js postcss.config.js tsconfig.json package.json)
list(TRANSFORM _page_config PREPEND "${CMAKE_SOURCE_DIR}/")

set(VINTREL_SITE_STAMP "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(
  OUTPUT "${VINTREL_SITE_STAMP}"
  COMMAND "${NODE_EXECUTABLE}" scripts/build-page.mjs "${_settings}" "${CMAKE_BINARY_DIR}/page"
          "${VINTREL_SITE_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${VINTREL_SITE_STAMP}"
  DEPENDS "${_npm_stamp}" "${_settings}" ${_page_sources} ${_page_config}
  WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
  COMMENT "Exporting the page"
  VERBATIM)
add_custom_target(page DEPENDS "${VINTREL_SITE_STAMP}")
