tagwright_test(mainwindow_barcodepanel_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BarcodeSettingPanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PostalBarcodeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RetailBarsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypingRedrawTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
