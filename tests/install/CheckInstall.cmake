# Installs the build into PREFIX, as `cmake --install` does for a user, and checks what a
# desktop needs: the program, its entry, its icon and the type of map files.
#   cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

foreach(installed
    bin/tolmarix
    share/applications/tolmarix.desktop
    share/mime/packages/tolmarix.xml
    share/icons/hicolor/48x48/apps/tolmarix.png
    share/icons/hicolor/256x256/apps/tolmarix.png
    share/doc/tolmarix/copyright)
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

# The lines of a file that must stand in it, whole. A semicolon would split the list of
# lines: "<semicolon>" stands for it.
function(expect_lines path)
  file(READ ${path} content)
  foreach(line IN LISTS ARGN)
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(FIND "\n${content}" "\n${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${path} has no line \"${line}\"")
    endif()
  endforeach()
endfunction()

expect_lines(${PREFIX}/share/applications/tolmarix.desktop
  "Type=Application"
  "Name=Tolmarix"
  "GenericName=Karteneditor"
  "Comment=Mehrspielerkarten für ein Göttersimulationsspiel bauen und als Skript schreiben"
  "Exec=tolmarix %f"
  "Icon=tolmarix"
  "MimeType=application/x-tolmarix-map<semicolon>")
expect_lines(${PREFIX}/share/mime/packages/tolmarix.xml
  "  <mime-type type=\"application/x-tolmarix-map\">"
  "    <glob pattern=\"*.tolmarix\"/>"
  "    <sub-class-of type=\"application/json\"/>")

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/tolmarix.desktop RESULT_VARIABLE invalid)
  if(invalid)
    message(FATAL_ERROR "the desktop entry is not valid")
  endif()
endif()
