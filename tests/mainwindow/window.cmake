tagwright_test(mainwindow_window_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasAreaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowSeamsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowLayoutTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
