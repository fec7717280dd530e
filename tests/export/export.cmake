tagwright_test(export_file_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ImageFormatsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExportNamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExportNamingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeepReplaceTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExportBoxesTest.cpp
  LIBS tagwright_export)
find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(export_value_list_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ValueListTest.cpp
  LIBS tagwright_export Qt6::Test)
