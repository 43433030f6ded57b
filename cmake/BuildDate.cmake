# Writes the build date (yyyymmddhh, UTC; SOURCE_DATE_EPOCH stands in for the clock when set) to the
# header OUT, and touches it only when the hour changed, so only its one reader recompiles.
string(TIMESTAMP ZORVIK_BUILD_DATE "%Y%m%d%H" UTC)
set(text "// Written by the build (cmake/BuildDate.cmake); the hour it was built, UTC.\n#pragma once\n#define ZORVIK_BUILD_DATE ${ZORVIK_BUILD_DATE}\n")
set(current "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" current)
endif()
if(NOT current STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
