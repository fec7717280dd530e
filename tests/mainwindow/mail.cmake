tagwright_test(mainwindow_mail_tests SHARDS 3
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MailCommandTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/output/mail/LocalSmtpServer.cpp
  LIBS tagwright_mainwindow tagwright_test_decode)
target_compile_definitions(mainwindow_mail_tests PRIVATE
  TAGWRIGHT_MAIL_TEST_DIR="${PROJECT_SOURCE_DIR}/tests/output/mail")
target_include_directories(mainwindow_mail_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
