# cmake -DROOT=<folder> -P records.cmake
# Fails unless three lists of the named records under <folder> agree: the records declared in the
# headers under src/ (an `inline` variable at namespace level that is no constant), the table
# "The named records" of docs/GUIDE.md (each row names its header) and the records the reset
# test tests/main/reset_test.cpp sets back (TAV_RECORD...). A record added in a header is thus
# listed in the guide and tried by the reset test.

cmake_minimum_required(VERSION 3.24)

if(NOT DEFINED ROOT)
    message(FATAL_ERROR "ROOT (the folder holding src/) is not given")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
set(GUIDE "${ROOT}/docs/GUIDE.md")
set(RESETS "${ROOT}/tests/main/reset_test.cpp")

set(faults "")

# The records declared in the headers, and the header of each (declared_<name>). Any other
# variable at namespace level but a constant is a fault: a record there would escape the check.
include("${CMAKE_CURRENT_LIST_DIR}/namespace_variables.cmake")
file(GLOB_RECURSE headers RELATIVE "${ROOT}" "${ROOT}/src/*.h")
list(SORT headers)
set(declared "")
foreach(h IN LISTS headers)
    set(records "")
    tav_namespace_variables("${ROOT}/${h}" "${h}" records faults)
    foreach(r IN LISTS records)
        list(APPEND declared "${r}")
        set(declared_${r} "${h}")
    endforeach()
endforeach()

# The guide's table: the rows between its heading and the next heading, the names of the first
# column and the header of the second (guided_<name>).
include("${CMAKE_CURRENT_LIST_DIR}/guide_section.cmake")
tav_guide_section_lines("${GUIDE}" "The named records" rows)
set(guided "")
foreach(row IN LISTS rows)
    if(NOT row MATCHES "^\\| `[^|]*\\| `([^`|]*)` \\|")
        continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^\\| [^|]*" names "${row}")
    tav_guide_quoted("${names}" names)
    foreach(n IN LISTS names)
        list(APPEND guided "${n}")
        set(guided_${n} "${header}")
    endforeach()
endforeach()

# The reset test's records: its indented TAV_RECORD... lines (not the macros' definitions).
file(STRINGS "${RESETS}" tried REGEX "^[ \t]+TAV_RECORD[A-Z_]*\\([A-Za-z0-9_]+\\)")
list(TRANSFORM tried REPLACE "^[ \t]+TAV_RECORD[A-Z_]*\\(([A-Za-z0-9_]+)\\).*$" "\\1")

if(NOT declared)
    list(APPEND faults "no record found in the headers under ${ROOT}/src")
endif()
foreach(r IN LISTS declared)
    if(NOT r IN_LIST guided)
        list(APPEND faults "${r} (${declared_${r}}) is not in the guide's table of named records")
    elseif(NOT guided_${r} STREQUAL declared_${r})
        list(APPEND faults "${r} is declared in ${declared_${r}}, the guide's table says ${guided_${r}}")
    endif()
    if(NOT r IN_LIST tried)
        list(APPEND faults "${r} (${declared_${r}}) is not among the records of the reset test")
    endif()
endforeach()
foreach(r IN LISTS guided)
    if(NOT r IN_LIST declared)
        list(APPEND faults "${r} of the guide's table is declared in no header")
    endif()
endforeach()
foreach(r IN LISTS tried)
    if(NOT r IN_LIST declared)
        list(APPEND faults "${r} of the reset test is declared in no header")
    endif()
endforeach()
if(faults)
    foreach(f IN LISTS faults)
        message("${f}")
    endforeach()
    message(FATAL_ERROR "The named records disagree: the headers under src/, the table \"The "
            "named records\" of ${GUIDE} and the records of ${RESETS} must name the same.")
endif()
list(LENGTH declared count)
message(STATUS "${count} named records, each in the guide's table and in the reset test")
