# SPDX-License-Identifier: MIT
# Run with cmake -P: fails when a window program's source holds a Japanese
# text (kana or kanji) outside the translation calls, where lupdate would not
# see it and it would stay Japanese in every language. A text that is no
# caption (a font's name) is marked on its line with "// not a caption".
# Comments are not looked at.
#   -DSOURCES=<file;...>
set(japanese "^(..)*(e38[1-3]..|e[4-9][89ab]..[89ab].|efbd[ab].|efbe[89].)")
set(wrapped "(tr|translate|QT_TRANSLATE_NOOP|QT_TR_NOOP)\\(")
set(found "")
foreach(source ${SOURCES})
  file(STRINGS ${source} lines ENCODING UTF-8)
  set(previous "")
  foreach(line IN LISTS lines)
    set(code "${line}")
    string(FIND "${code}" "not a caption" marked)
    string(REGEX REPLACE "(^|[ \t])//.*$" "" code "${code}")
    string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"" literals "${code}")
    if(marked EQUAL -1 AND NOT code MATCHES "${wrapped}" AND NOT previous MATCHES "${wrapped}[^)]*$")
      foreach(literal IN LISTS literals)
        string(HEX "${literal}" hex)
        if(hex MATCHES "${japanese}")
          string(APPEND found "\n  ${source}: ${line}")
        endif()
      endforeach()
    endif()
    set(previous "${code}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Japanese texts outside tr() or QT_TRANSLATE_NOOP():${found}")
endif()
