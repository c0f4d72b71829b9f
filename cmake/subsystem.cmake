# Helpers that keep each subsystem's CMakeLists.txt to a line or two.
#
# kv_sources(OUT DIR): the .cpp files of DIR that belong to this build tree.
# Files named *_win32.cpp, *_d3d9.cpp, *_ddraw.cpp, *_dsound.cpp, *_winmm.cpp
# are Windows-only; *_native.cpp are native-only; *_main_win32.cpp are
# program entry points and never go into a library.
function(kv_sources out dir)
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  set(result)
  foreach(f ${all})
    get_filename_component(n ${f} NAME_WE)
    if(n MATCHES "_main_win32$")
      continue()
    endif()
    if(n MATCHES "_(win32|d3d9|ddraw|dsound|winmm)(_test)?$")
      if(NOT WIN32)
        continue()
      endif()
    elseif(n MATCHES "_native(_test)?$")
      if(WIN32)
        continue()
      endif()
    endif()
    list(APPEND result ${f})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# kv_subsystem_library(NAME DEPS...): a static library of the calling folder's
# sources, linked to the libraries it stands on. A folder with no sources yet
# gives an interface library so dependants can name it already.
function(kv_subsystem_library name)
  kv_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARGN})
    kv_precompile_library(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# kv_test_program(NAME DIR LIBS...): one GoogleTest program from the tests in
# DIR (same file-name rules as above), registered with ctest. Windows test
# programs run under Wine through the crosscompiling emulator.
function(kv_test_program name dir)
  kv_sources(srcs ${dir})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} ${KV_GTEST})
  kv_test_code(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "KV_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
endfunction()
