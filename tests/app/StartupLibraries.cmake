# Checks that the program starts without the chart, print support,
# multimedia and Graphviz libraries: they come with the modules it loads on
# first use, so the dynamic loader must not find them among the program's
# own needs.
#   cmake -DPROGRAM=<kestrin> -P StartupLibraries.cmake
execute_process(COMMAND readelf --dynamic ${PROGRAM}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed MATCHES "libQt6Widgets")
    message(FATAL_ERROR "No Qt libraries among the needs of ${PROGRAM}: ${needed}")
endif()
foreach(library IN ITEMS Qt6Charts Qt6PrintSupport Qt6Svg Qt6OpenGL Qt6Multimedia gvc cgraph)
    if(needed MATCHES "lib${library}")
        message(FATAL_ERROR "${PROGRAM} needs lib${library} at start: ${needed}")
    endif()
endforeach()
message(STATUS "Needed at start: ${needed}")
