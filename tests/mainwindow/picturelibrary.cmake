tagwright_test(mainwindow_picturelibrary_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PictureLibraryTest.cpp
  LIBS tagwright_mainwindow)
