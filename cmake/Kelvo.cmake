# Shared build settings and the helper that turns a folder into a library.

set(KELVO_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)
# CI builds with warnings as errors, so that a new warning stops at once; a
# player's build on another compiler version is not held up by one. Either
# way a switch over a table's enum without a case for one of its values, or a
# function that can end without returning its value, stops the build: the
# switches are how a row added to a table finds each place that must learn it.
if(KELVO_WERROR)
  list(APPEND KELVO_WARNINGS -Werror)
else()
  list(APPEND KELVO_WARNINGS -Werror=switch -Werror=return-type)
endif()

# Debug information of line tables alone: the sanitizers' reports and a
# crash's stack trace keep their files and lines, the compile and the link
# take about a fifth less (CI's builds, which no debugger reads).
if(KELVO_LINE_TABLES_ONLY)
  add_compile_options(-g1)
endif()

# Links go through lld where the compiler can use it: a sanitized test
# program links in about two fifths of the processor time the default linker
# takes (test_sim: 1.7 s against 4.4), and the trees link some sixty programs.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KELVO_HAVE_LLD)
if(KELVO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The sanitizers' build optimises a little (-O1, as AddressSanitizer advises):
# unoptimised, the program tests that fly whole lessons take many minutes.
# Assertions stay on, as the build type's own flags leave them.
if(KELVO_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer, for the tests whose code runs on threads of its own.
if(KELVO_THREAD_SANITIZE)
  add_compile_options(-O1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# With the sanitizers (KELVO_SANITIZE) too, one tree builds the tests and the
# fuzz targets from the same objects. libFuzzer's hooks (coverage counters,
# and a call on every comparison and indirect call) go only on the code the
# fuzz targets link, KELVO_FUZZ_HOOKS: the engine's libraries, the writers
# and the targets' own files. The test programs and the other tools compile
# without them (docs/ci.md, "The fuzz hooks"). The flag names the
# sanitizers again, as it did on every file, so that the engine's compile
# commands stay what they were and a warm compiler cache still hits.
set(KELVO_FUZZ_HOOKS "")
if(KELVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KELVO_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(KELVO_FUZZ_HOOKS -fsanitize=fuzzer-no-link,address,undefined)
endif()

# The engine's libraries and the tools compile their files in groups
# (KELVO_UNITY_ENGINE), parsing the standard and the engine's headers once
# per group instead of once per file. The files named in unity_alone.cmake
# compile alone. Sixteen files a group: the 139 grouped files of kelvo_sim,
# kelvo_career and kelvo_writers took 138 processor seconds in groups of
# four, 101 in groups of eight and 84 in groups of sixteen (gcc -O2 -g1).
include(${CMAKE_CURRENT_LIST_DIR}/unity_alone.cmake)
set(KELVO_UNITY_ENGINE_BATCH_SIZE 16)
# kelvo_unity_engine(TARGET): TARGET compiles its files in groups.
function(kelvo_unity_engine target)
  if(NOT KELVO_UNITY_ENGINE)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KELVO_UNITY_ENGINE_BATCH_SIZE})
  # gcc's -Wsubobject-linkage, meant for headers, would take every file of a
  # group but the first for one. Turned off in the groups' own sources, so
  # that the files compiled alone keep the flags, and the cached objects, of
  # a build without groups.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD_CODE_BEFORE_INCLUDE "#pragma GCC diagnostic ignored \"-Wsubobject-linkage\"")
  endif()
  # Source properties belong to the folder that makes the target.
  set_source_files_properties(${KELVO_UNITY_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Every library target made here, so that tests, tools and benchmarks can link
# the whole engine through one name.
set_property(GLOBAL PROPERTY KELVO_LIBRARIES "")

# kelvo_library(NAME [DEPENDS lib...] [EXCLUDE file...])
# Builds every .cpp of the calling folder and its rooms (subfolders) into one
# static library that exposes the project root as its include root.
function(kelvo_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT sources)
    # A folder whose code is all in headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KELVO_FUZZ_HOOKS} ${KELVO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  kelvo_unity_engine(${name})
  set_property(GLOBAL APPEND PROPERTY KELVO_LIBRARIES ${name})
endfunction()
