# The browser build (configured with emcmake): the engine, the game and host/web compiled to WebAssembly.
# Emscripten's cache here has no ports, so SDL is not used at all; header-only Debian packages are reached through
# a folder of their own (all of /usr/include would pull the machine's C library headers into the wasm build), and
# libplist is compiled from its Debian source.

set(HO_PLIST_SOURCE "" CACHE PATH "libplist's unpacked Debian source (scripts/fetch-debian-source.sh)")
set(HO_NATIVE_BUILD "" CACHE PATH "The native build tree whose program the web tests compare against")
if(NOT HO_ASSET_DIR)
  message(FATAL_ERROR "The web build takes the assets the native build generated: -DHO_ASSET_DIR=<folder>")
endif()

set(web_headers ${CMAKE_BINARY_DIR}/web_headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing (packages nlohmann-json3-dev and libstb-dev)")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
add_library(web_stb INTERFACE)
target_include_directories(web_stb SYSTEM INTERFACE ${web_headers})

include(${CMAKE_CURRENT_LIST_DIR}/libplist_web.cmake)
add_library(PkgConfig::PLIST INTERFACE IMPORTED)
set_target_properties(PkgConfig::PLIST PROPERTIES INTERFACE_LINK_LIBRARIES web_plist)

set(HO_ASSETS ${HO_ASSET_DIR})
add_subdirectory(engine)
foreach(dir content shell menu levelselect level game host/session host/web)
  add_subdirectory(${dir})
endforeach()
if(HO_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/web)
endif()
