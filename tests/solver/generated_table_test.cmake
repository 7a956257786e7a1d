# A committed table must be what its generator writes, byte for byte: a table
# edited by hand, or a generator changed without writing the table again, fails
# here with the difference.
#
#   cmake -DGENERATOR=gen.py -DTABLE=Table.inc -DOUTPUT=written.inc -P generated_table_test.cmake
execute_process(COMMAND python3 ${GENERATOR} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TABLE} ${OUTPUT} RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u ${TABLE} ${OUTPUT})
  message(FATAL_ERROR "The table differs from what its generator writes (above); write it again:\n"
                      "  python3 ${GENERATOR} > ${TABLE}")
endif()
