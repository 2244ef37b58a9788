# Run by the build for each folder of ours (see kestrin_check_folder_uses in
# src/CMakeLists.txt): stops the build at a file that includes a header from
# a folder of ours that its folder may not use.
#   cmake -DFOLDER=<folder> -DALLOWED=<folders, |-separated> -DFILES=<files, |-separated> -P FolderUses.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" allowed "${ALLOWED}")
string(REPLACE "|" ";" files "${FILES}")
set(faults "")
foreach(file IN LISTS files)
    # Our headers are included by their folder under src/, as "document/AutoSaver.h";
    # a window layout names the headers of its controls the same way.
    file(STRINGS ${file} includes REGEX "^#include \"[A-Za-z_]+/|<header>[A-Za-z_]+/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "[\">]([A-Za-z_]+)/" found "${line}")
        if(NOT CMAKE_MATCH_1 IN_LIST allowed)
            string(STRIP "${line}" line)
            string(APPEND faults "\n  ${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(faults)
    string(REPLACE ";" ", " allowed "${allowed}")
    message(FATAL_ERROR "Files of ${FOLDER}/ may use only ${allowed}; these include more:${faults}")
endif()
