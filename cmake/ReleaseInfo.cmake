# Who maintains Kestrin and when this version was released, read from the
# newest entry of the Debian changelog, so that the package, its copyright
# file, the AppStream metainfo, the manual page and the About box all name
# the one maintainer and the one date written there.
#   KESTRIN_MAINTAINER        "Name <address>"
#   KESTRIN_MAINTAINER_EMAIL  the address alone
#   KESTRIN_RELEASE_DATE      YYYY-MM-DD
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian trailers REGEX "^ -- ")
list(GET trailers 0 newest)
if(NOT newest MATCHES "^ -- ((.+) <([^>]+)>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "The newest entry of packaging/changelog.Debian has no maintainer and date: ${newest}")
endif()
set(KESTRIN_MAINTAINER "${CMAKE_MATCH_1}")
set(KESTRIN_MAINTAINER_EMAIL "${CMAKE_MATCH_3}")
set(day "${CMAKE_MATCH_4}")
set(month_name "${CMAKE_MATCH_5}")
set(year "${CMAKE_MATCH_6}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month_name}" month)
if(month LESS 0)
    message(FATAL_ERROR "packaging/changelog.Debian names no month: ${month_name}")
endif()
math(EXPR month "${month} + 1")
foreach(part day month)
    string(LENGTH "${${part}}" length)
    if(length EQUAL 1)
        set(${part} "0${${part}}")
    endif()
endforeach()
set(KESTRIN_RELEASE_DATE "${year}-${month}-${day}")
