tagwright_test(mainwindow_routing_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RoutingTest.cpp
  LIBS tagwright_mainwindow)
