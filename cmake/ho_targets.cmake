# The targets of this project. Their sources include the project's headers from the top of the tree
# ("engine/node.h", "shell/screen.h"), and compile with the project's warnings (errors with HO_WERROR=ON).
#
#   ho_add_library(<name> [SHARED] [TESTS] <sources...>)
#     A static library (SHARED: a shared one) whose users include its headers from the top of the tree as well.
#     TESTS also gives its users tests/, for the test support whose headers are included as "support/...".
#   ho_add_executable(<name> <sources...>)
#     A program.
#
# Libraries, include folders and definitions of their own are added to the target as usual.

add_library(ho_warnings INTERFACE)
target_compile_options(ho_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  $<$<BOOL:${HO_WERROR}>:-Werror>)

function(ho_add_library name)
  cmake_parse_arguments(L "SHARED;TESTS" "" "" ${ARGN})
  if(L_SHARED)
    add_library(${name} SHARED ${L_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} STATIC ${L_UNPARSED_ARGUMENTS})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(L_TESTS)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  endif()
  target_link_libraries(${name} PRIVATE ho_warnings)
endfunction()

function(ho_add_executable name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ho_warnings)
endfunction()
