tagwright_test(output_pdf_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PdfWriterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfContentTest.cpp
  LIBS tagwright_output tagwright_barcodegen tagwright_datasources)
tagwright_test(output_export_kill_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExportWriteKillTest.cpp
  LIBS tagwright_output)
