find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(canvas_selection_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HitTestingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DragsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SelectionMouseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContextMenuKeyboardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreationMouseTest.cpp
  LIBS tagwright_canvas tagwright_panels tagwright_barcodegen Qt6::Test)
