tagwright_test(mainwindow_newdesign_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NewDesignTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartUpFoldersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartUpWriteLeftoversTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnitWindowTest.cpp
  LIBS tagwright_mainwindow)
