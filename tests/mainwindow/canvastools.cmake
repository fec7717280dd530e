tagwright_test(mainwindow_canvastools_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CanvasToolsTest.cpp
  LIBS tagwright_mainwindow)
