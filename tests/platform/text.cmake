find_package(Qt6 REQUIRED COMPONENTS Test)
tagwright_test(platform_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TextLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextLayoutCacheTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextViewStringTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OneLineTextTest.cpp
  LIBS tagwright_platform Qt6::Test)
