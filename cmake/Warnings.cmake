# One place for the warning set, so every target is held to the same standard.
function(stonecrawl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
  # GCC 12's optimiser reports overlapping copies inside std::string that cannot happen (assigning a
  # one-letter literal, a literal plus a temporary string): GCC bug 105329, fixed in 13. Optimised
  # builds would otherwise warn on plain string code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A game library made of every .cpp of its folder: new files need no CMake edit.
function(stonecrawl_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Save records (*Datas) live with their owners but build into the light `records` library.
  list(FILTER srcs EXCLUDE REGEX "Datas\\.cpp$")
  if(NOT srcs)
    # A folder still being written gets a placeholder so links and cycles stay uniform.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  stonecrawl_warnings(${name})
endfunction()
