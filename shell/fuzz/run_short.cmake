# A short, bounded libFuzzer run from a copy of the committed seeds, so that
# new inputs are written to the build tree only.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB seeds ${SEEDS}/*)
if(seeds)
  file(COPY ${seeds} DESTINATION ${WORK}/corpus)
endif()
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -max_len=4096 -timeout=10 -rss_limit_mb=2048
          -artifact_prefix=${WORK}/ ${WORK}/corpus
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${status}); the crashing input is in ${WORK}")
endif()
