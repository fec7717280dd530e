# One library target per subsystem folder, with the common headers precompiled.
function(tagwright_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_precompile_headers(${name} PRIVATE
    <QString> <QByteArray> <QImage> <QPainter> <QList> <QHash>
    <vector> <string> <memory> <optional> <functional> <algorithm> <cmath>)
endfunction()
