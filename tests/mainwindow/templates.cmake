tagwright_test(mainwindow_templates_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TemplatesTest.cpp
  LIBS tagwright_mainwindow)

# The templates pane through the real QR-only main window.
tagwright_test(mainwindow_template_pane_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TemplatePaneTest.cpp
  LIBS tagwright_designfile_test_support tagwright_mainwindow)

tagwright_test(mainwindow_export_template_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExportTemplateTest.cpp
  LIBS tagwright_mainwindow)

# Our shipped template set in the source tree's resources, read back with an independent decoder.
tagwright_test(mainwindow_shipped_templates_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShippedTemplatesTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
target_compile_definitions(mainwindow_shipped_templates_tests PRIVATE
  TAGWRIGHT_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
