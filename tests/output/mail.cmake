tagwright_test(output_mail_tests SHARDS 2
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mail/MailSettingsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mail/MailSendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mail/MailMergeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mail/MailKeyringTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mail/MailWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mail/LocalSmtpServer.cpp
  LIBS tagwright_output tagwright_barcodegen tagwright_test_decode)
target_compile_definitions(output_mail_tests PRIVATE TAGWRIGHT_MAIL_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}/mail")
target_include_directories(output_mail_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# The keyring cases, under a D-Bus session and a keyring daemon of their own; they skip, saying
# why, where those cannot start.
add_test(NAME output_mail_keyring_tests
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/mail/keyring_session.sh $<TARGET_FILE:output_mail_tests>)
set_tests_properties(output_mail_keyring_tests PROPERTIES ENVIRONMENT "${TAGWRIGHT_TEST_ENVIRONMENT}" TIMEOUT 120)
