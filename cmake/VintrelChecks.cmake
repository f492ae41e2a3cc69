# vintrel_expect_build_failure(TEST SOURCE EXPECT LIBRARIES...): a test that passes only when
# SOURCE, compiled against LIBRARIES, is refused with a message matching EXPECT. The target is
# never part of the normal build.
function(vintrel_expect_build_failure test source expect)
  string(REPLACE "." "_" _target "check_${test}")
  add_library(${_target} OBJECT EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(${_target} PRIVATE ${ARGN})
  add_test(NAME "${test}"
    COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DTARGET=${_target}"
            "-DEXPECT=${expect}" -P "${PROJECT_SOURCE_DIR}/cmake/ExpectBuildFailure.cmake")
  set_tests_properties("${test}" PROPERTIES TIMEOUT 120)
endfunction()
