find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(mainwindow_advanced_qr_tests SHARDS 4
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AdvancedQrFormsTest.cpp
  LIBS tagwright_mainwindow tagwright_qrcontent_samples tagwright_test_decode Qt6::Test)
