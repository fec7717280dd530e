add_library(tagwright_qrcontent_samples STATIC ${CMAKE_CURRENT_LIST_DIR}/QrSampleForms.cpp)
target_link_libraries(tagwright_qrcontent_samples PUBLIC tagwright_qrcontent)

tagwright_test(qrcontent_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/QrPayloadRulesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrComposeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrValidationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrReadBackTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrRoundTripTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrSymbolTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrMemoryTest.cpp
  LIBS tagwright_qrcontent_samples tagwright_symbology tagwright_test_decode)

# The sample payloads, written as JSON for the checker of their published formats.
add_executable(qrcontent_sample_payloads ${CMAKE_CURRENT_LIST_DIR}/QrSamplePayloads.cpp)
target_link_libraries(qrcontent_sample_payloads PRIVATE tagwright_qrcontent_samples)

# The Debian interpreter, whose packages hold the independent vCard and iCalendar readers.
find_program(TAGWRIGHT_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TAGWRIGHT_SYSTEM_PYTHON3 python3)
add_test(NAME qrcontent_payload_formats
  COMMAND ${TAGWRIGHT_SYSTEM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/check_payload_formats.py
          $<TARGET_FILE:qrcontent_sample_payloads>)
set_tests_properties(qrcontent_payload_formats PROPERTIES
  ENVIRONMENT "${TAGWRIGHT_TEST_ENVIRONMENT}" TIMEOUT 120)

# The content forms' widgets and the kinds' pictures.
find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(qrforms_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QrFormsTest.cpp
  LIBS tagwright_qrforms tagwright_qrcontent_samples Qt6::Test)
target_compile_definitions(qrforms_tests PRIVATE TAGWRIGHT_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
target_include_directories(qrforms_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# The QR content editor window on its own.
tagwright_test(qreditor_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QrEditorTest.cpp
  LIBS tagwright_qrforms tagwright_qrcontent_samples Qt6::Test)
target_include_directories(qreditor_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
