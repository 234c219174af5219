# Shared build helpers: every folder builds the same way, so adding a source file never needs a CMake edit.

# AUTOMOC in an existing build tree does not notice a file that a glob has just added (CMake 3.25 with
# Ninja): a new Q_OBJECT header gets no moc code and the link fails until the build tree is cleaned.
# When a globbed file list changes, the stamps of the autogen steps beside it are removed, so moc
# looks at every file again.
function(orvex_refresh_autogen key files)
  string(MD5 digest "${files}")
  string(MD5 id "${CMAKE_CURRENT_BINARY_DIR}|${key}")
  if(DEFINED ORVEX_GLOB_${id} AND NOT "${ORVEX_GLOB_${id}}" STREQUAL "${digest}")
    file(GLOB stamps ${CMAKE_CURRENT_BINARY_DIR}/*_autogen/timestamp)
    if(stamps)
      file(REMOVE ${stamps})
    endif()
  endif()
  set(ORVEX_GLOB_${id} "${digest}" CACHE INTERNAL "")
endfunction()

# orvex_sources(<out-var> <dir>): the .cpp and .h files directly in <dir>.
function(orvex_sources out dir)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/include/*.h)
  orvex_refresh_autogen(${dir} "${files}")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# orvex_component(<target> SOURCES_DIR <dir> LIBS <libs...>): a wizard or solver plugin in bin/components/.
function(orvex_component target)
  cmake_parse_arguments(ARG "" "SOURCES_DIR" "LIBS" ${ARGN})
  if(NOT ARG_SOURCES_DIR)
    set(ARG_SOURCES_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  orvex_sources(srcs ${ARG_SOURCES_DIR})
  add_library(${target} MODULE ${srcs})
  target_include_directories(${target} PUBLIC ${ARG_SOURCES_DIR}/include)
  target_link_libraries(${target} PRIVATE orvex_platform ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES
    PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${ORVEX_COMPONENT_DIR})
endfunction()

# orvex_test(<folder> LIBS <libs...>): one GoogleTest executable for tests/<folder>, run by CTest
# under the offscreen platform so widget tests need no display.
function(orvex_test folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  orvex_refresh_autogen(${CMAKE_CURRENT_SOURCE_DIR} "${srcs}")
  set(target test_${folder})
  add_executable(${target} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt6::Test GTest::gtest)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVEX_BIN_DIR=${CMAKE_BINARY_DIR}/bin"
    DISCOVERY_TIMEOUT 60)
endfunction()

# orvex_library(<target> DIRS <dirs...> LIBS <libs...>): a static library from the .cpp files of <dirs>;
# created only once one of them holds a source file.
function(orvex_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
  set(all "")
  foreach(dir ${ARG_DIRS})
    orvex_sources(srcs ${dir})
    list(APPEND all ${srcs})
  endforeach()
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER all EXCLUDE REGEX "${pattern}")
  endforeach()
  set(cpp ${all})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    return()
  endif()
  add_library(${target} STATIC ${all})
  target_include_directories(${target} PUBLIC ${ARG_DIRS})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()
