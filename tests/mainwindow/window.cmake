tagwright_test(mainwindow_window_tests SHARDS 3
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasAreaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowSeamsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IdleRedrawTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)

# Every shown control of the main window, the start wizard and the export sheet has a name.
tagwright_test(mainwindow_accessibility_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleNamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleTreeTest.cpp
  LIBS tagwright_mainwindow)
