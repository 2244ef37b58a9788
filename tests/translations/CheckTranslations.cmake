# Run by CTest: fails when lupdate finds a text in the sources that a
# translation lacks or leaves unfinished, or one that a translation holds
# and the sources no longer have.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<folder> -DTRANSLATIONS=<.ts files, |-separated> -DWORK=<folder>
#         -P CheckTranslations.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" translations "${TRANSLATIONS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults "")
foreach(translation IN LISTS translations)
    get_filename_component(name ${translation} NAME)
    set(copy ${WORK}/${name})
    file(COPY_FILE ${translation} ${copy})
    # As cmake --build build --target update_translations runs it.
    execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none -recursive ${SOURCES} -ts ${copy}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ ${translation} kept)
    file(READ ${copy} found)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
           unfinished "${found}")
    foreach(message IN LISTS unfinished)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" text "${message}")
        string(APPEND faults "\n  ${name}: not translated: ${text}")
    endforeach()
    string(REGEX MATCHALL "<message[ >]" keptMessages "${kept}")
    string(REGEX MATCHALL "<message[ >]" foundMessages "${found}")
    list(LENGTH keptMessages keptCount)
    list(LENGTH foundMessages foundCount)
    if(keptCount GREATER foundCount)
        math(EXPR gone "${keptCount} - ${foundCount}")
        string(APPEND faults "\n  ${name}: holds ${gone} text(s) the sources no longer have")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "The translations are not up to date; run cmake --build <build> --target update_translations "
                        "and translate what it marks unfinished:${faults}")
endif()
