# Runs lupdate over the code into a copy of the catalogue, as update_translations would, and
# names every text that comes out without English: new in the code (unfinished), or gone
# from the code but kept (vanished), or translated as nothing.
file(COPY_FILE ${CATALOGUE} ${WORK}/tolmarix_en.ts)
# Texts gone from the code stay in the copy, marked, so that they can be named.
list(REMOVE_ITEM ARGUMENTS -no-obsolete -silent)
execute_process(COMMAND ${LUPDATE} ${ARGUMENTS} ${WORK}/tolmarix_en.ts
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${said}${complaints}")
endif()
# lupdate's warnings (a tr() in a class without Q_OBJECT, a text it cannot read) mean texts
# in the wrong context or none at all.
if(complaints MATCHES "[Ww]arning|[Ee]rror")
  message(FATAL_ERROR "lupdate complains about the code:\n${complaints}")
endif()

file(READ ${WORK}/tolmarix_en.ts catalogue)
string(REPLACE ";" "<semicolon>" catalogue "${catalogue}")
string(REPLACE "<context>" ";<context>" contexts "${catalogue}")
set(missing "")
foreach(context IN LISTS contexts)
  if(NOT context MATCHES "<name>([^<]*)</name>")
    continue()
  endif()
  set(name ${CMAKE_MATCH_1})
  string(REPLACE "<message" ";<message" messages "${context}")
  foreach(entry IN LISTS messages)
    if(entry MATCHES "<source>(.*)</source>" AND
       entry MATCHES "type=\"(unfinished|vanished|obsolete)\"|<translation></translation>|<translation/>")
      string(REGEX MATCH "<source>(.*)</source>" source "${entry}")
      set(source ${CMAKE_MATCH_1})
      string(REGEX MATCH "type=\"([a-z]*)\"" kind "${entry}")
      set(kind ${CMAKE_MATCH_1})
      if(kind STREQUAL "")
        set(kind "empty")
      endif()
      string(APPEND missing "  ${name}: ${source} (${kind})\n")
    endif()
  endforeach()
endforeach()
if(NOT missing STREQUAL "")
  string(REPLACE "<semicolon>" ";" missing "${missing}")
  message(FATAL_ERROR "Texts without their English in translations/tolmarix_en.ts "
                      "(cmake --build build --target update_translations, then translate):\n${missing}")
endif()
message(STATUS "Every text of the program has its English")
