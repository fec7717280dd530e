# A libFuzzer target and its bounded, seeded run as a CTest test labelled "fuzz".
#
#   tagwright_fuzz_target(name
#     SOURCES <entry point .cpp ...>
#     LIBS <subsystem libraries ...>
#     SEEDS_FROM <item ...>      each item is one of:
#                                  an executable target: run as `writer CORPUS_FOLDER`;
#                                  SELF: the target itself, run with TAGWRIGHT_FUZZ_SEEDS=CORPUS_FOLDER;
#                                  a file, a folder (its files) or a glob: copied
#     [DICT <file>]
#     SECONDS <n>                length of the run
#     [MAX_LEN <bytes>]          default 65536
#     [INPUT_TIMEOUT <seconds>]  one input taking longer is a finding; default 10
#     [RSS_LIMIT_MB <n>]         default 2048
#     [OPTIONS <libFuzzer option ...>]
#     [TIMEOUT <seconds>])       the CTest limit; default twice SECONDS plus two minutes
#
# The corpus and the findings live in <build>/fuzz/<name>/, made afresh for every run.
# Without TAGWRIGHT_FUZZ this does nothing.
set(TAGWRIGHT_FUZZ_RUNNER ${CMAKE_CURRENT_LIST_DIR}/../tests/support/run_fuzz.sh)

function(tagwright_fuzz_target name)
  if(NOT TAGWRIGHT_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG ""
    "DICT;SECONDS;MAX_LEN;INPUT_TIMEOUT;RSS_LIMIT_MB;TIMEOUT" "SOURCES;LIBS;SEEDS_FROM;OPTIONS" ${ARGN})
  if(NOT ARG_SOURCES OR NOT ARG_SECONDS OR NOT ARG_SEEDS_FROM)
    message(FATAL_ERROR "tagwright_fuzz_target(${name}) needs SOURCES, SECONDS and SEEDS_FROM")
  endif()
  foreach(setting MAX_LEN:65536 INPUT_TIMEOUT:10 RSS_LIMIT_MB:2048)
    string(REPLACE ":" ";" setting ${setting})
    list(GET setting 0 key)
    list(GET setting 1 default)
    if(NOT ARG_${key})
      set(ARG_${key} ${default})
    endif()
  endforeach()
  if(NOT ARG_TIMEOUT)
    math(EXPR ARG_TIMEOUT "${ARG_SECONDS} * 2 + 120")
  endif()

  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)

  set(seeds)
  foreach(item ${ARG_SEEDS_FROM})
    if(item STREQUAL "SELF")
      list(APPEND seeds self)
    elseif(TARGET ${item})
      list(APPEND seeds "exec:$<TARGET_FILE:${item}>")
    else()
      list(APPEND seeds "copy:${item}")
    endif()
  endforeach()
  set(options -max_len=${ARG_MAX_LEN} -timeout=${ARG_INPUT_TIMEOUT} -rss_limit_mb=${ARG_RSS_LIMIT_MB})
  if(ARG_DICT)
    list(APPEND options -dict=${ARG_DICT})
  endif()
  list(APPEND options ${ARG_OPTIONS})

  add_test(NAME ${name}
    COMMAND ${TAGWRIGHT_FUZZ_RUNNER} $<TARGET_FILE:${name}> ${CMAKE_BINARY_DIR}/fuzz/${name}
            ${ARG_SECONDS} ${seeds} -- ${options})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "${TAGWRIGHT_TEST_ENVIRONMENT}")
endfunction()
