# embed(<target> <file>...) builds the files into the target. "art/assets.h" then declares an Asset
# for each, named after the file: svg/cross.svg becomes art::assets::cross.
function(embed target)
  set(declarations "")
  set(definitions "")
  foreach(file IN LISTS ARGN)
    cmake_path(GET file STEM stem)
    string(MAKE_C_IDENTIFIER "${stem}" name)
    file(READ "${file}" hex HEX)
    # An array, since a compiler need not take a string literal as long as a font.
    string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${hex}")
    string(APPEND declarations "extern const Asset ${name};\n")
    string(APPEND definitions "constexpr char ${name}_bytes[]{${bytes}};\n"
      "const Asset ${name}{{${name}_bytes, sizeof ${name}_bytes}};\n")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})

  set(generated "${PROJECT_BINARY_DIR}/generated")
  file(CONFIGURE OUTPUT "${generated}/art/assets.h" @ONLY CONTENT [[
#pragma once
#include "runtime/drawing.h"
namespace tenfold::art::assets {
@declarations@}
]])
  file(CONFIGURE OUTPUT "${generated}/art/assets.cpp" @ONLY CONTENT [[
#include "art/assets.h"
namespace tenfold::art::assets {
@definitions@}
]])
  target_sources(${target} PRIVATE "${generated}/art/assets.cpp")
  target_include_directories(${target} SYSTEM PUBLIC "${generated}")
endfunction()
