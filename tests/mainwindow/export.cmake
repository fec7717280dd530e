tagwright_test(mainwindow_export_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CopyCommandTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
tagwright_test(mainwindow_export_sheet_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportSheetTest.cpp
  LIBS tagwright_mainwindow)
tagwright_test(mainwindow_export_command_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportCommandTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
tagwright_test(mainwindow_label_batch_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LabelBatchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GoneSourceTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
# Since the output subsystem links libcurl and libsecret (six more libraries with thread-local
# storage), clang 14's LeakSanitizer reads a dynamic thread-local slot of a Qt plugin these
# binaries load wrongly at exit and crashes after every test has passed. Their thread-local roots
# are left out of the leak scan; leaks are still checked. Only here: elsewhere thread-local caches
# would then look leaked.
string(REPLACE "print_suppressions=0" "print_suppressions=0:use_tls=0" export_test_environment
  "${TAGWRIGHT_TEST_ENVIRONMENT}")
set_tests_properties(mainwindow_export_tests mainwindow_export_sheet_tests mainwindow_label_batch_tests PROPERTIES ENVIRONMENT
  "${export_test_environment}")

find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(mainwindow_barcode_batch_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BarcodeBatchExportTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode Qt6::Test)
