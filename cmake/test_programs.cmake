# How the test programs are built, for all of them in one place: included at
# the end of tests/CMakeLists.txt, once every test program is defined.

# oltero_test_program_settings(WINDOWS_HEADER PROGRAM...): builds every
# program and library of the tests folder and its subfolders, and
# GoogleTest where the build makes it, for the tests alone. In the Windows
# builds:
# - without link-time optimisation, which only the shipped program needs: a
#   test program links the machine code of the layers' fat objects as it
#   is, in a fraction of a second, where optimising each one as a whole,
#   GoogleTest included, took some seconds;
# - with GoogleTest's header precompiled once for all programs that use it,
#   and once with <windows.h> before it for the PROGRAMs after
#   WINDOWS_HEADER, whose files are written against it: parsing the two is
#   most of the time of compiling a test file. A file with options of its
#   own is compiled without it; a program whose definitions came to differ
#   from those it was made with fails to build, where GCC would otherwise
#   pass over it and compile every file in full.
# Natively, where the sanitizers' code is most of that time, nothing is
# precompiled.
function(oltero_test_program_settings)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "WINDOWS_HEADER")
  if(NOT WIN32)
    return()
  endif()
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  set(targets "")
  while(folders)
    list(POP_FRONT folders folder)
    get_directory_property(folder_targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
    list(APPEND targets ${folder_targets})
    list(APPEND folders ${subfolders})
  endwhile()
  list(APPEND targets gtest gtest_main)

  # What precompiles each kind of headers: an object library of an empty
  # file, with only what every program of its kind is compiled with, since
  # GCC takes a precompiled header only where each macro it was made with is
  # defined as it was then.
  set(empty_file ${CMAKE_CURRENT_BINARY_DIR}/precompiled_headers.cpp)
  file(WRITE ${empty_file} "")
  add_library(oltero_gtest_headers OBJECT ${empty_file})
  target_link_libraries(oltero_gtest_headers PRIVATE GTest::gtest)
  target_precompile_headers(oltero_gtest_headers PRIVATE <gtest/gtest.h>)
  add_library(oltero_windows_headers OBJECT ${empty_file})
  target_link_libraries(oltero_windows_headers PRIVATE GTest::gtest)
  target_compile_definitions(oltero_windows_headers PRIVATE UNICODE _UNICODE)
  target_precompile_headers(oltero_windows_headers PRIVATE <windows.h> <gtest/gtest.h>)
  list(APPEND targets oltero_gtest_headers oltero_windows_headers)

  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY)$")
      # GCC optimises at link time whenever an object holds code for it;
      # these link the machine code beside it.
      target_link_options(${target} PRIVATE -fno-lto)
    endif()

    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links MATCHES "GTest::" OR target MATCHES "^oltero_(gtest|windows)_headers$")
      continue()
    endif()
    if(target IN_LIST arg_WINDOWS_HEADER)
      target_precompile_headers(${target} REUSE_FROM oltero_windows_headers)
    else()
      target_precompile_headers(${target} REUSE_FROM oltero_gtest_headers)
    endif()
    target_compile_options(${target} PRIVATE -Werror=invalid-pch)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_source_file_property(options ${source} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
      if(options)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
  endforeach()
endfunction()
