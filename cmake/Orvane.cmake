# Shared build settings and helpers. Sources are globbed per folder so that a
# new file needs no edit here; CONFIGURE_DEPENDS re-runs the glob on build.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
# Every build stops on any warning.
option(ORVANE_WERROR "Treat compiler warnings as errors" ON)
if(ORVANE_WERROR)
  add_compile_options(-Werror)
endif()
# GCC 12's optimiser reports -Wrestrict inside libstdc++ for every `"x" + std::to_string(n)`
# (a known false positive about the library's own insert(0, ...), not about a line of
# ours; it came at eleven such lines): off for that compiler only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(ORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ORVANE_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz programs link its main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(NOT EMSCRIPTEN)
  find_package(PkgConfig REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
else()
  # The web build: exceptions stay catchable as natively, thrown and caught by
  # WebAssembly's own exception handling (every browser since 2022). The
  # JavaScript emulation (-fexceptions) routed each call that might throw
  # through a JavaScript wrapper: building the home screen took 87-89 ms a
  # frame with it and 12.5 ms without, and the program was 53 KB (gzip)
  # larger (docs/performance.md). The JSON headers come from a folder holding
  # only a link to them, since the host's /usr/include would shadow
  # emscripten's C library.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
  # Optimised for size: the program is most of what a first visit downloads, and -Os makes it about a
  # fifth smaller than -O3; optimising the whole program at link time (-flto), at -Oz there, takes
  # off another 6 % (docs/performance.md).
  add_compile_options(-Os -flto)
  add_link_options(-Oz -flto)
  set(ORVANE_WEB_INCLUDE_DIR ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${ORVANE_WEB_INCLUDE_DIR})
  if(NOT EXISTS ${ORVANE_WEB_INCLUDE_DIR}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${ORVANE_WEB_INCLUDE_DIR}/nlohmann SYMBOLIC)
  endif()
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${ORVANE_WEB_INCLUDE_DIR})
endif()

# Where the packaged resources are assembled next to the executables.
set(ORVANE_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)

# The real handwriting the tests, benchmarks and tools draw with (kept outside the
# tree, see README.md). Without it the tests that need it skip.
set(ORVANE_SHARED_DATA_DIR ${PROJECT_SOURCE_DIR}/../shared/data CACHE PATH "Folder with the handwriting data")
if(NOT EXISTS ${ORVANE_SHARED_DATA_DIR}/pendigits-train.unipen)
  message(WARNING "No handwriting data in ${ORVANE_SHARED_DATA_DIR}: the tests that draw real digits will "
                  "skip. Set ORVANE_SHARED_DATA_DIR to the folder holding pendigits-train.unipen.")
endif()

# orvane_library(<target> [DIR <dir>] [SUBDIRS <names...>] [DEPS <targets...>] [DEFINITIONS <defs...>])
# A static library from the *.cpp directly in DIR (default: the current folder)
# and in its SUBDIRS; an interface library while it has no sources yet.
function(orvane_library target)
  cmake_parse_arguments(ARG "" "DIR" "SUBDIRS;DEPS;DEFINITIONS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(patterns ${ARG_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND patterns ${ARG_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${target} PUBLIC ${ARG_DEFINITIONS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    target_compile_definitions(${target} INTERFACE ${ARG_DEFINITIONS})
  endif()
  # For the IncludeEdges test: which libraries the library's folder links.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${ARG_DIR})
  string(REPLACE ";" "," deps "${ARG_DEPS}")
  set_property(GLOBAL APPEND PROPERTY ORVANE_LINK_LISTS "${folder}=${target}=${deps}")
endfunction()

# orvane_executable(<target> DIR <dir> DEPS <targets...>)
# One executable from the *.cpp of DIR.
function(orvane_executable target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  endif()
endfunction()
