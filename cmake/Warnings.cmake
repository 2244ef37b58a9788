# Every library and executable of the project links this target.
add_library(kestrin_warnings INTERFACE)
target_compile_options(kestrin_warnings INTERFACE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)
