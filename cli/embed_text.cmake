# SPDX-License-Identifier: MIT
# Run with cmake -P: writes a text file as the body of a C++ raw string
# literal, for a program to carry the text it was built with.
#   -DINPUT=<text file> -DOUTPUT=<.inc file>
file(READ ${INPUT} text)
if(text MATCHES "\\)text\"")
  message(FATAL_ERROR "${INPUT} holds the raw string's end mark )text\"")
endif()
file(WRITE ${OUTPUT}.new "R\"text(${text})text\"\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
