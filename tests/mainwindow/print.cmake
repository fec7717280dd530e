tagwright_test(mainwindow_print_tests SHARDS 4
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PrintWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintProfileTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport)
target_include_directories(mainwindow_print_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# Printing through a real print queue: the script starts a print service of its own and is skipped
# (77) where it cannot.
add_executable(mainwindow_print_queue_tests ${CMAKE_CURRENT_LIST_DIR}/PrintQueueTest.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(mainwindow_print_queue_tests PRIVATE tagwright_test_main GTest::gmock tagwright_mainwindow
  Qt6::PrintSupport Qt6::Test)
target_precompile_headers(mainwindow_print_queue_tests REUSE_FROM tagwright_test_main)
target_include_directories(mainwindow_print_queue_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
add_test(NAME mainwindow_print_queue_tests
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/PrintQueue.sh $<TARGET_FILE:mainwindow_print_queue_tests>)
set_tests_properties(mainwindow_print_queue_tests PROPERTIES ENVIRONMENT "${TAGWRIGHT_TEST_ENVIRONMENT}"
  TIMEOUT 300 SKIP_RETURN_CODE 77)

# Numbers refused in the print and PDF windows: Enter, the mouse and the accessible press.
tagwright_test(mainwindow_refused_number_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/RefusedNumberTest.cpp
  LIBS tagwright_mainwindow Qt6::PrintSupport Qt6::Test)
target_include_directories(mainwindow_refused_number_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
