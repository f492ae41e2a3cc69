# cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=regex -P ExpectBuildFailure.cmake
# Builds one target that must not compile, and passes only when the compiler refuses it for the
# expected reason.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(_status EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, but it must not")
endif()
if(NOT _out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${TARGET} failed, but not with '${EXPECT}':\n${_out}")
endif()
