# One library target per subsystem folder, made of every source in that folder,
# with the common headers precompiled. The check build makes them shared: each of its many
# test programs would otherwise carry its own copy of every subsystem it links, which costs
# gigabytes of disk and most of the link time.
function(tagwright_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(TAGWRIGHT_SHARED_SUBSYSTEMS)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_precompile_headers(${name} PRIVATE
    <QString> <QByteArray> <QImage> <QPainter> <QList> <QHash>
    <vector> <string> <memory> <optional> <functional> <algorithm> <cmath>)
endfunction()

# A test folder holds one list per topic (*.cmake), each adding its own test binary.
macro(tagwright_include_test_lists)
  file(GLOB test_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
  foreach(list_file ${test_lists})
    include(${list_file})
  endforeach()
endmacro()
