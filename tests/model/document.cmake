tagwright_test(model_document_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SKTDocumentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTDocumentScriptingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SKTDocumentFormTest.cpp
  LIBS tagwright_model)
