tagwright_test(barcodepanel_handler_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HandlersTest.cpp
  LIBS tagwright_barcodepanel)
