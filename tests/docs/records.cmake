# cmake -DROOT=<folder> -P records.cmake
# Fails unless three lists of the named records under <folder> agree: the records declared in the
# headers under src/ (a non-constant `inline` variable at namespace level), the table "The named
# records" of docs/GUIDE.md (each row names its header) and the records the reset test
# tests/main/reset_test.cpp sets back (TAV_RECORD...). A record added in a header is thus listed
# in the guide and tried by the reset test.

cmake_minimum_required(VERSION 3.24)

if(NOT DEFINED ROOT)
    message(FATAL_ERROR "ROOT (the folder holding src/) is not given")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
set(GUIDE "${ROOT}/docs/GUIDE.md")
set(RESETS "${ROOT}/tests/main/reset_test.cpp")

set(faults "")

# The records declared in the headers, and the header of each (declared_<name>). Any other
# `inline` line but a constant's or a routine's is a fault: a record there would escape the check.
file(GLOB_RECURSE headers RELATIVE "${ROOT}" "${ROOT}/src/*.h")
list(SORT headers)
set(declared "")
foreach(h IN LISTS headers)
    file(STRINGS "${ROOT}/${h}" lines REGEX "^inline ")
    foreach(line IN LISTS lines)
        if(line MATCHES "^inline (const|constexpr) " OR line MATCHES "\\(")
            continue()  # a constant or a routine
        endif()
        if(line MATCHES "^inline [A-Za-z_][A-Za-z0-9_:<>, ]* ([A-Za-z_][A-Za-z0-9_]*) *(\\{.*\\}|=.*)?;")
            list(APPEND declared "${CMAKE_MATCH_1}")
            set(declared_${CMAKE_MATCH_1} "${h}")
        else()
            string(CONCAT fault "${h}: \"${line}\" is no record this check can read (a record "
                   "is declared on one line, as inline name_t name{})")
            list(APPEND faults "${fault}")
        endif()
    endforeach()
endforeach()

# The guide's table: the rows between its heading and the next heading, the names of the first
# column and the header of the second (guided_<name>).
file(READ "${GUIDE}" guide)
string(FIND "${guide}" "\n## The named records\n" at)
if(at LESS 0)
    message(FATAL_ERROR "${GUIDE} has no section \"The named records\"")
endif()
string(SUBSTRING "${guide}" ${at} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " next)
string(SUBSTRING "${section}" 0 ${next} section)
string(REPLACE ";" "," section "${section}")
string(REPLACE "\n" ";" rows "${section}")
set(guided "")
foreach(row IN LISTS rows)
    if(NOT row MATCHES "^\\| `[^|]*\\| `([^`|]*)` \\|")
        continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^\\| [^|]*" names "${row}")
    string(REGEX MATCHALL "`[^`]+`" names "${names}")
    foreach(n IN LISTS names)
        string(REPLACE "`" "" n "${n}")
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
