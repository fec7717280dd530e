# Every window on a 1280 x 800 screen, opened through the real main window's toolbar and menus.
tagwright_test(mainwindow_screen_fit_tests SMALL_SCREEN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScreenFitTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport)
target_include_directories(mainwindow_screen_fit_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
