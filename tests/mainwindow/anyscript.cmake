find_package(Qt6 REQUIRED COMPONENTS Test)
# Texts in scripts no installed font has, typed where a user types them on the real window.
tagwright_test(mainwindow_any_script_tests SHARDS 3
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextInEveryScriptTest.cpp
  LIBS tagwright_mainwindow tagwright_test_decode Qt6::Test)
