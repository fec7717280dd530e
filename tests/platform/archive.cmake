tagwright_test(archive_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PlistTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlistIOTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyedArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SequentialArchiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NSArchiveTest.cpp
  LIBS tagwright_platform)
target_compile_definitions(archive_tests PRIVATE ARCHIVE_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}")

# The readers under libFuzzer for a bounded time, seeded by our own writers.
if(TAGWRIGHT_FUZZ)
  add_executable(archive_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/fuzz/SeedWriter.cpp)
  target_link_libraries(archive_fuzz_seeds PRIVATE tagwright_platform)
endif()
tagwright_fuzz_target(archive_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/ArchiveFuzz.cpp
  LIBS tagwright_platform
  SEEDS_FROM archive_fuzz_seeds
  DICT ${CMAKE_CURRENT_LIST_DIR}/fuzz/plist.dict
  SECONDS 25)
