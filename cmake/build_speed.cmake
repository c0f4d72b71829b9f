# Cold-build cost (CI starts on a fresh machine with no compiler cache):
# the standard library and GoogleTest headers are parsed once per target
# through a precompiled header instead of once per source file, and the
# tests' own code is compiled for checking, not for speed.
#
# KV_PCH=OFF turns the precompiled headers off (to check that every file
# still includes what it uses).
option(KV_PCH "Precompile the standard library and GoogleTest headers per target" ON)

# The headers most sources of the libraries include.
set(KV_PCH_LIBRARY_HEADERS
  <algorithm> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <memory> <new> <string> <utility> <vector>)
# The test programs add GoogleTest, the containers their tables use and the
# smart pointer of the commands' header, which most tests reach.
set(KV_PCH_TEST_HEADERS ${KV_PCH_LIBRARY_HEADERS} <climits> <map> <set> <gtest/gtest.h> <boost/shared_ptr.hpp>)

# Optimisation of test-only code: the sanitizer tree's -O1 more than doubles
# the compile time of test bodies (GoogleTest's assertion macros) for no
# check gained; -Og keeps them debuggable. In the Windows tree the tests'
# own code does not need the programs' -O2 either.
if(WIN32)
  set(KV_TEST_OPTIMISATION -O1)
else()
  set(KV_TEST_OPTIMISATION -Og)
endif()

# kv_precompile_library(TARGET): the library headers, precompiled for TARGET (C++ sources only).
function(kv_precompile_library target)
  if(KV_PCH)
    target_precompile_headers(${target} PRIVATE ${KV_PCH_LIBRARY_HEADERS})
  endif()
endfunction()

# kv_test_code(TARGET): TARGET holds test-only code: the test headers
# precompiled and the test optimisation level.
function(kv_test_code target)
  if(KV_PCH)
    target_precompile_headers(${target} PRIVATE ${KV_PCH_TEST_HEADERS})
  endif()
  target_compile_options(${target} PRIVATE ${KV_TEST_OPTIMISATION})
endfunction()
