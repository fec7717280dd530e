# LibreOffice starts once for this binary (slowly, with a fresh profile): bounded, and labelled
# so that it can be run or left out on its own (ctest -L libreoffice / -LE libreoffice).
tagwright_test(spreadsheet_office_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/IndependentCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfficeTest.cpp
  LIBS tagwright_datasources tagwright_datasources_test_support tagwright_export
  LABELS libreoffice
  TIMEOUT 300)
