find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(mainwindow_pdf_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PdfExportWindowTest.cpp
  LIBS tagwright_mainwindow Qt6::Test)
target_include_directories(mainwindow_pdf_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
