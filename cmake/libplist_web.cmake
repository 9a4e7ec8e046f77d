# libplist (XML and binary property lists, for the particle descriptions) from Debian's source, compiled with
# emcc. Its autotools configure is not run: the few answers it would give are in web_plist_config/config.h.
if(NOT HO_PLIST_SOURCE OR NOT EXISTS ${HO_PLIST_SOURCE}/src/plist.c)
  message(FATAL_ERROR "HO_PLIST_SOURCE must name libplist's unpacked source (scripts/fetch-debian-source.sh)")
endif()
set(plist ${HO_PLIST_SOURCE})
add_library(web_plist STATIC
  ${plist}/libcnary/node.c
  ${plist}/libcnary/node_list.c
  ${plist}/src/base64.c
  ${plist}/src/bplist.c
  ${plist}/src/bytearray.c
  ${plist}/src/hashtable.c
  ${plist}/src/plist.c
  ${plist}/src/ptrarray.c
  ${plist}/src/time64.c
  ${plist}/src/xplist.c
)
target_include_directories(web_plist
  PUBLIC ${plist}/include
  PRIVATE ${plist}/src ${plist}/libcnary/include ${CMAKE_CURRENT_LIST_DIR}/web_plist_config)
target_compile_definitions(web_plist PRIVATE HAVE_CONFIG_H)
# Third-party C: its own warnings are not ours to fix.
target_compile_options(web_plist PRIVATE -w)
