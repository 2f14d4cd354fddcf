# SPDX-License-Identifier: MIT
# Run with cmake -P: renders an scdoc source into a roff page and its
# compressed copy (no name or time stamp in it, so builds repeat bit for bit).
#   -DSCDOC=<scdoc> -DGZIP=<gzip> -DSOURCE=<page.scd> -DOUTPUT=<page>
execute_process(COMMAND ${SCDOC} INPUT_FILE ${SOURCE} OUTPUT_FILE ${OUTPUT}
  ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "scdoc failed on ${SOURCE}: ${errors}")
endif()
execute_process(COMMAND ${GZIP} -9 -n -c ${OUTPUT} OUTPUT_FILE ${OUTPUT}.gz RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUTPUT}")
endif()
